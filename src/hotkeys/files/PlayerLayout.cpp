/*
 * Finds the places in the player's key lines that do not decide what a box shows. A category's
 * recipe is flattened into key lines with lower-case names, then one pass picks each box's shown
 * line and a second reports the box's places on other lines. Both public functions share that
 * walk: followingPlaces collects what it reports, while keptPlaces narrows it to places whose
 * letter in the file differs from the box's starting letter.
 */
#include "PlayerLayout.h"

#include "CategoryFiles.h"
#include "HotkeyCategory.h"
#include "RunStart.h"
#include "SharedSections.h"

namespace {

// "[CmdMove]" as the game compares it: "cmdmove".
QByteArray sectionName(const char *literal)
{
    QByteArray name(literal);
    if (name.startsWith('['))
        name = name.mid(1, name.indexOf(']') - 1);
    return name.trimmed().toLower();
}

// "Hotkey=" as the game compares it: "hotkey".
QByteArray keyName(const char *literal)
{
    QByteArray name(literal);
    return name.left(name.indexOf('=')).trimmed().toLower();
}

// One printed key line of a category.
struct KeyLine
{
    QByteArray section;
    QByteArray key;
    const RecipeLine *recipe;
};

// A section line is not returned itself but names the section of the key lines after it. The
// recipe pointers lead into the category, so it must outlive the list.
QList<KeyLine> printedKeyLines(const HotkeyCategory &category)
{
    QList<KeyLine> lines;
    QByteArray section;
    for (int i = 0; i < category.lineRecipe.size; ++i) {
        const RecipeLine &line = category.lineRecipe[i];
        if (line.kind == RecipeLine::Kind::Section) {
            section = sectionName(line.literal);
            continue;
        }
        if (SharedSections::prints(category, i))
            lines.append({section, keyName(line.literal), &line});
    }
    return lines;
}

// Calls found(place, box) for every place of the category's printed lines
// that only follows its box.
template <typename Found>
void forEachFollowingPlace(const HotkeyCategory &category, const CustomKeysValues &values,
                           bool laidOut, Found found)
{
    // A grid choice set all of the category's lines to its boxes' letters.
    if (laidOut)
        return;
    const QList<KeyLine> lines = printedKeyLines(category);
    // Each box's shown line: the first of its lines the file holds, or its
    // first line when the file holds none.
    QList<const RecipeLine *> shown(category.boxCount, nullptr);
    // Tells a shown line the file holds from one taken only for being first. With lines A, B and C
    // for one box and only B and C in the file, A is taken with held false, B replaces it and sets
    // held, and C is passed over; A and C then follow.
    QList<bool> held(category.boxCount, false);
    for (const KeyLine &line : lines) {
        const bool inFile = values.contains(line.section + '\n' + line.key);
        for (int k = 0; k < line.recipe->boxCount; ++k) {
            const int box = line.recipe->boxes[static_cast<std::size_t>(k)];
            if (!held[box] && (inFile || !shown[box])) {
                shown[box] = line.recipe;
                held[box] = inFile;
            }
        }
    }
    // Needs a pass of its own, since a later line the file holds can still replace a box's shown
    // line until the first pass ends.
    for (const KeyLine &line : lines) {
        for (int k = 0; k < line.recipe->boxCount; ++k) {
            const int box = line.recipe->boxes[static_cast<std::size_t>(k)];
            // Compared by address, so two lines of equal text stay apart, and one line can be
            // shown for one box and follow for another.
            if (shown[box] != line.recipe)
                found(placeKey(line.section, line.key, k), line, k, box);
        }
    }
}

} // namespace

QSet<QByteArray> PlayerLayout::followingPlaces(const QList<const HotkeyCategory *> &categories,
                                               const CustomKeysValues &values)
{
    return followingPlaces(categories, values, RunStart::laidOut);
}

QSet<QByteArray>
PlayerLayout::followingPlaces(const QList<const HotkeyCategory *> &categories,
                              const CustomKeysValues &values,
                              const std::function<bool(const HotkeyCategory &)> &laidOut)
{
    QSet<QByteArray> places;
    for (const HotkeyCategory *category : categories) {
        forEachFollowingPlace(
            *category, values, laidOut(*category),
            [&](const QByteArray &place, const KeyLine &, int, int) { places.insert(place); });
    }
    return places;
}

QHash<QByteArray, QByteArray> PlayerLayout::keptPlaces(const CustomKeysValues &values)
{
    QHash<QByteArray, QByteArray> kept;
    for (const HotkeyCategory *category : Categories::all()) {
        QList<QByteArray> started;
        forEachFollowingPlace(*category, values, RunStart::laidOut(*category),
                              [&](const QByteArray &place, const KeyLine &line, int k, int box) {
                                  const auto value =
                                      values.constFind(line.section + '\n' + line.key);
                                  if (value == values.cend())
                                      return;
                                  // Place k is the k-th item between commas: "Q, W" gives "W" for
                                  // k = 1. A value with too few items gives an empty one, which is
                                  // not kept.
                                  const QByteArray held = value->split(',').value(k).trimmed();
                                  if (held.isEmpty())
                                      return;
                                  // Fetched at the first place that needs them, then reused for
                                  // the rest of the category.
                                  if (started.isEmpty())
                                      started = RunStart::letters(*category, storedLetters);
                                  if (held.toUpper() != started.value(box).toUpper())
                                      kept.insert(place, held);
                              });
    }
    return kept;
}
