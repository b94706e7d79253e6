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

QByteArray lowerName(const char *literal)
{
    QByteArray name(literal);
    name = name.left(name.indexOf('=')); // "Hotkey=" to "Hotkey"
    if (name.startsWith('['))
        name = name.mid(1, name.indexOf(']') - 1);
    return name.trimmed().toLower();
}

// The key a place-giving line of the player's file names for each key.
const char *placeKeyFor(const char *key)
{
    if (std::strcmp(key, "Unhotkey=") == 0)
        return "unbuttonpos";
    if (std::strcmp(key, "Researchhotkey=") == 0)
        return "researchbuttonpos";
    return "buttonpos";
}

// "column,row" on the grid, as the player's file writes it.
CardPlace parsePlace(const QByteArray &value)
{
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 2)
        return {};
    bool columnOk = false;
    bool rowOk = false;
    const CardPlace place{parts.at(0).trimmed().toInt(&columnOk),
                          parts.at(1).trimmed().toInt(&rowOk)};
    return columnOk && rowOk && place.onGrid() ? place : CardPlace{};
}

// Every (section and key) of the cards, with its place: one lookup.
const QHash<QByteArray, CardPlace> &cardPlaces()
{
    static const QHash<QByteArray, CardPlace> places = [] {
        QHash<QByteArray, CardPlace> found;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &button : card->buttons) {
                const QByteArray where = QByteArray(button.section) + button.key;
                const CardPlace place{button.column, button.row};
                if (place.onGrid() && !found.contains(where))
                    found.insert(where, place);
            }
        }
        return found;
    }();
    return places;
}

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

CardPlace placeOf(const char *section, const char *key, const CustomKeysValues &player)
{
    const auto moved = player.constFind(lowerName(section) + '\n' + placeKeyFor(key));
    if (moved != player.cend()) {
        const CardPlace place = parsePlace(*moved);
        if (place.onGrid())
            return place;
    }
    return cardPlaces().value(QByteArray(section) + key);
}

CardPlace pressedPlace(const HotkeyCategory &category, int box, const CustomKeysValues &player)
{
    for (const auto &[section, key] : linesOf(category, box)) {
        const CardPlace place = placeOf(section, key, player);
        if (place.onGrid())
            return place;
    }
    return {};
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
                    const QByteArray &now, const CustomKeysValues &player,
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
    const CardPlace place = pressedPlace(category, box, player);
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

GridPlan planGrid(GridChoice choice, const CustomKeysValues &player,
                  const std::function<QList<QByteArray>(const HotkeyCategory &)> &now,
                  const QList<ConfirmedLetters> &undo)
{
    QHash<const HotkeyCategory *, QList<QByteArray>> undoLetters;
    for (const ConfirmedLetters &c : undo)
        undoLetters.insert(c.category, c.letters);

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
                targetOf(choice, *category, box, current.value(box), player, undoLetters, &placed);
            if (!placed)
                targets.unplaced.append({category, box});
        }
        targets.letters.insert(category, letters);
    }
    freeUnplaced(targets);

    GridPlan plan;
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
