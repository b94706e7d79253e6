#include "SharedSections.h"

#include "Race.h"

#include <QHash>

#include <cstring>

namespace {

bool sameLiteral(const char *a, const char *b)
{
    return std::strcmp(a, b) == 0;
}

// The first category, race by race, whose recipe holds the section, among
// the races listed before `before` (every race when it is null).
const HotkeyCategory *firstHolder(const char *section, const Race *before)
{
    for (const Race &race : Races::all()) {
        if (&race == before)
            return nullptr;
        for (const HotkeyCategory *category : race.startupOrder()) {
            for (const RecipeLine &line : category->lineRecipe) {
                if (line.kind == RecipeLine::Kind::Section && sameLiteral(line.literal, section))
                    return category;
            }
        }
    }
    return nullptr;
}

// A race's own categories never share a section among themselves, so only
// the races listed before the category's own can own one of its sections:
// the first race's categories own all of theirs, found without a search.
const HotkeyCategory *earlierOwner(const HotkeyCategory &category, const char *section)
{
    return firstHolder(section, &Races::of(category));
}

// The line of the owner's recipe with this section and key.
const RecipeLine *ownersLine(const HotkeyCategory &owner, const char *section, const char *key)
{
    const char *current = nullptr;
    for (const RecipeLine &line : owner.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section)
            current = line.literal;
        else if (current && sameLiteral(current, section) && sameLiteral(line.literal, key))
            return &line;
    }
    return nullptr;
}

// What one category shares: whether each recipe line prints, and each box's
// source.
struct Sharing
{
    QList<bool> prints;
    QList<BoxRef> sources;
};

Sharing findSharing(const HotkeyCategory &category)
{
    Sharing sharing;
    sharing.prints.reserve(category.lineRecipe.size);
    sharing.sources.reserve(category.boxCount);
    for (int box = 0; box < category.boxCount; ++box)
        sharing.sources.append({&category, box});
    const char *section = nullptr;
    const HotkeyCategory *owner = nullptr;
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section) {
            section = line.literal;
            owner = earlierOwner(category, section);
        }
        sharing.prints.append(!owner);
        if (!owner || line.kind == RecipeLine::Kind::Section)
            continue;
        const RecipeLine *theirs = ownersLine(*owner, section, line.literal);
        // The tables give every mirrored key a line of the owner's.
        Q_ASSERT(theirs && theirs->boxCount == line.boxCount);
        if (!theirs)
            continue;
        for (int k = 0; k < line.boxCount; ++k) {
            const auto place = static_cast<std::size_t>(k);
            sharing.sources[line.boxes[place]] = {owner, theirs->boxes[place]};
        }
    }
    return sharing;
}

// Worked out once per category, when first asked: the tables are fixed.
const Sharing &sharingOf(const HotkeyCategory &category)
{
    static QHash<const HotkeyCategory *, Sharing> found;
    auto it = found.find(&category);
    if (it == found.end())
        it = found.insert(&category, findSharing(category));
    return *it;
}

} // namespace

const HotkeyCategory *SharedSections::ownerOf(const char *section)
{
    return firstHolder(section, nullptr);
}

bool SharedSections::prints(const HotkeyCategory &category, int recipeLine)
{
    const QList<bool> &prints = sharingOf(category).prints;
    return recipeLine < 0 || recipeLine >= prints.size() || prints.at(recipeLine);
}

BoxRef SharedSections::sourceOf(const HotkeyCategory &category, int box)
{
    const QList<BoxRef> &sources = sharingOf(category).sources;
    return box >= 0 && box < sources.size() ? sources.at(box) : BoxRef{&category, box};
}

QList<int> SharedSections::mirrors(const HotkeyCategory &category)
{
    QList<int> boxes;
    for (int box = 0; box < category.boxCount; ++box) {
        if (sourceOf(category, box).category != &category)
            boxes.append(box);
    }
    return boxes;
}
