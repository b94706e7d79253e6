#include "GridLayout.h"

#include "CategoryLetters.h"
#include "Clashes.h"
#include "SharedSections.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The keys of the card's three rows, left to right, on each keyboard.
struct Keyboard
{
    GridChoice choice;
    const char *rows[kCardRows];
};

constexpr Keyboard kKeyboards[] = {
    {GridChoice::Qwerty, {"QWER", "ASDF", "ZXCV"}},
    {GridChoice::Azerty, {"AZER", "QSDF", "WXCV"}},
    {GridChoice::Qwertz, {"QWER", "ASDF", "YXCV"}},
};

// The keys a box without a place tries, when its own letter is taken: the
// grid's own first, then the rest of the alphabet.
constexpr char kSpareKeys[] = "QWERASDFZXCVTGBYHNUJMIKOLP";

// The recipe's key lines that feed the box, the category's own printed
// ones, in the order the box is pressed by: Hotkey=, Unhotkey=,
// Researchhotkey=.
QList<std::pair<const char *, const char *>> linesOf(const HotkeyCategory &category, int box)
{
    QList<std::pair<const char *, const char *>> lines;
    for (const char *key : {"Hotkey=", "Unhotkey=", "Researchhotkey="}) {
        const char *section = nullptr;
        for (const RecipeLine &line : category.lineRecipe) {
            if (line.kind == RecipeLine::Kind::Section) {
                section = line.literal;
                continue;
            }
            if (std::strcmp(line.literal, key) != 0)
                continue;
            for (int k = 0; k < line.boxCount; ++k) {
                if (line.boxes[static_cast<std::size_t>(k)] == box) {
                    lines.append(std::make_pair(section, key));
                    break;
                }
            }
        }
    }
    return lines;
}

} // namespace

char gridKey(GridChoice keyboard, int column, int row)
{
    if (column < 0 || column >= kCardColumns || row < 0 || row >= kCardRows)
        return 0;
    for (const Keyboard &k : kKeyboards) {
        if (k.choice == keyboard)
            return k.rows[row][column];
    }
    return 0;
}

CardPlace pressedPlace(const HotkeyCategory &category, int box, const ButtonPlaces &places)
{
    for (const auto &[section, key] : linesOf(category, box)) {
        // A line no card shows ([CmdBuild], which the races' own build
        // commands stand for) has no place, whatever the player's file says.
        if (!cardButton(section, key))
            continue;
        const CardPlace place = places.of(section, key);
        if (place.onGrid())
            return place;
    }
    return {};
}

QList<SetPlace> joinBoxPlaces(ButtonPlaces &places)
{
    const ButtonPlaces data;
    ButtonPlaces moved;
    for (const HotkeyCategory *category : Categories::all()) {
        for (int box = 0; box < category->boxCount; ++box) {
            if (SharedSections::sourceOf(*category, box).category != category)
                continue; // a mirror: its owner's box holds the lines
            QList<std::pair<const char *, const char *>> lines;
            for (const auto &line : linesOf(*category, box)) {
                if (cardButton(line.first, line.second))
                    lines.append(line);
            }
            CardPlace target;
            for (const auto &[section, key] : std::as_const(lines)) {
                const CardPlace place = places.of(section, key);
                if (place.onGrid() && place != data.of(section, key)) {
                    target = place;
                    break;
                }
            }
            if (!target.onGrid())
                continue;
            for (const auto &[section, key] : std::as_const(lines)) {
                if (places.of(section, key) == target)
                    continue;
                const SetPlace move{section, key, target};
                places.set(move);
                moved.set(move);
            }
        }
    }
    return moved.setPlaces();
}

namespace {

// The target letter of every box of every category, mirrors following
// their owners; boxes without a place noted, to be checked against clashes.
struct Targets
{
    QHash<const HotkeyCategory *, QList<QByteArray>> letters;
    QList<BoxRef> unplaced;
};

QByteArray targetOf(GridChoice choice, const HotkeyCategory &category, int box,
                    const QByteArray &now, const ButtonPlaces &places,
                    const QHash<const HotkeyCategory *, QList<QByteArray>> &undo, bool *placed)
{
    *placed = true;
    switch (choice) {
    case GridChoice::GameLetters:
        return QByteArray(1, category.defaultLetter(box));
    case GridChoice::Undo: {
        const auto found = undo.constFind(&category);
        return found == undo.cend() ? now : found->value(box, now);
    }
    case GridChoice::Qwerty:
    case GridChoice::Azerty:
    case GridChoice::Qwertz:
        break;
    }
    const CardPlace place = pressedPlace(category, box, places);
    if (!place.onGrid()) {
        *placed = false;
        return now;
    }
    return QByteArray(1, gridKey(choice, place.column, place.row));
}

// A box whose letter meets another button on one of its cards takes the
// first spare key that meets none there.
void freeUnplaced(Targets &targets)
{
    LettersInEffect effect;
    for (auto it = targets.letters.cbegin(); it != targets.letters.cend(); ++it)
        effect.set(*it.key(), it.value());
    for (const BoxRef &ref : std::as_const(targets.unplaced)) {
        QList<QByteArray> &letters = targets.letters[ref.category];
        if (clashesByBox(*ref.category, effect).value(ref.box).isEmpty())
            continue;
        for (const char key : QByteArray(kSpareKeys)) {
            letters[ref.box] = QByteArray(1, key);
            effect.set(*ref.category, letters);
            if (clashesByBox(*ref.category, effect).value(ref.box).isEmpty())
                break;
        }
    }
}

} // namespace

GridPlan planGrid(GridChoice choice, const ButtonPlaces &players,
                  const std::function<QList<QByteArray>(const HotkeyCategory &)> &now,
                  const GridUndo &undo)
{
    QHash<const HotkeyCategory *, QList<QByteArray>> undoLetters;
    for (const ConfirmedLetters &c : undo.letters)
        undoLetters.insert(c.category, c.letters);
    ButtonPlaces places = players;
    QList<SetPlace> set;
    if (choice == GridChoice::Undo) {
        set = undo.places;
    } else if (choice != GridChoice::GameLetters) {
        joinBoxPlaces(places);
        unstack(places);
        set = places.setPlaces();
    }

    QHash<const HotkeyCategory *, QList<QByteArray>> before;
    Targets targets;
    // Race by race, owners before their mirrors.
    for (const HotkeyCategory *category : Categories::all()) {
        const QList<QByteArray> current = now(*category);
        before.insert(category, current);
        QList<QByteArray> letters = current;
        for (int box = 0; box < category->boxCount; ++box) {
            const BoxRef source = SharedSections::sourceOf(*category, box);
            if (source.category != category) {
                letters[box] = targets.letters.value(source.category).value(source.box);
                continue;
            }
            bool placed = true;
            letters[box] =
                targetOf(choice, *category, box, current.value(box), places, undoLetters, &placed);
            if (!placed)
                targets.unplaced.append({category, box});
        }
        targets.letters.insert(category, letters);
    }
    freeUnplaced(targets);

    GridPlan plan;
    plan.places = set;
    for (const HotkeyCategory *category : Categories::all()) {
        const QList<QByteArray> &was = before.value(category);
        const QList<QByteArray> &will = targets.letters.value(category);
        if (was == will)
            continue;
        plan.changed.append({category, will});
        plan.before.append({category, was});
        for (int box = 0; box < category->boxCount; ++box) {
            if (SharedSections::sourceOf(*category, box).category == category &&
                was.value(box) != will.value(box))
                ++plan.letters;
        }
    }
    return plan;
}
