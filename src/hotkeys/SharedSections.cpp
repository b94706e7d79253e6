/*
 * Works out which category owns a section that several recipes contain, so that only the owner
 * prints its lines and the other categories' boxes follow the owner's. The first query builds the
 * tables from the recipes and later ones just look them up. prints() and sourceOf() answer as if
 * nothing were shared for whatever the tables lack, and mirrors() is derived from sourceOf().
 */
#include "SharedSections.h"

#include <QByteArray>
#include <QHash>

namespace {

struct Sharing
{
    // Keyed by the section's text, not its pointer, so equal literals in two recipes meet in one
    // entry.
    QHash<QByteArray, const HotkeyCategory *> owners;
    // Per category: whether each recipe line prints, and each box's source.
    QHash<const HotkeyCategory *, QList<bool>> prints;
    QHash<const HotkeyCategory *, QList<BoxRef>> sources;
};

// The boxes of the owner's line with this section and key, or nothing.
const RecipeLine *ownersLine(const HotkeyCategory &owner, const char *section, const char *key)
{
    // A key counts only under the section last passed; lines ahead of the first section never
    // match.
    const char *current = nullptr;
    for (const RecipeLine &line : owner.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section)
            current = line.literal;
        else if (current && qstrcmp(current, section) == 0 && qstrcmp(line.literal, key) == 0)
            return &line;
    }
    return nullptr;
}

Sharing findSharing()
{
    Sharing sharing;
    for (const HotkeyCategory *category : Categories::all()) {
        for (const RecipeLine &line : category->lineRecipe) {
            // The first category in Categories::all() order to list a section owns it, so
            // reordering that list moves ownership.
            if (line.kind == RecipeLine::Kind::Section && !sharing.owners.contains(line.literal))
                sharing.owners.insert(line.literal, category);
        }
    }
    for (const HotkeyCategory *category : Categories::all()) {
        QList<bool> prints;
        QList<BoxRef> sources;
        for (int box = 0; box < category->boxCount; ++box)
            sources.append({category, box});
        const char *section = nullptr;
        bool owned = true;
        for (const RecipeLine &line : category->lineRecipe) {
            if (line.kind == RecipeLine::Kind::Section) {
                section = line.literal;
                owned = sharing.owners.value(line.literal) == category;
                prints.append(owned);
                continue;
            }
            // One entry per recipe line, section lines included, keeps the index equal to the line
            // number prints() is given.
            prints.append(owned);
            if (owned)
                continue;
            const HotkeyCategory *owner = sharing.owners.value(section);
            const RecipeLine *theirs = ownersLine(*owner, section, line.literal);
            // The tables give every mirrored key a line of the owner's.
            Q_ASSERT(theirs && theirs->boxCount == line.boxCount);
            // Q_ASSERT is normally compiled out of release builds; there, a key the owner lacks
            // leaves its boxes as their own source.
            if (!theirs)
                continue;
            for (int k = 0; k < line.boxCount; ++k) {
                const auto place = static_cast<std::size_t>(k);
                // Boxes pair by position: if this line has boxes 3 and 4 and the owner's has 7 and
                // 8, box 3 follows 7 and box 4 follows 8.
                sources[line.boxes[place]] = {owner, theirs->boxes[place]};
            }
        }
        sharing.prints.insert(category, prints);
        sharing.sources.insert(category, sources);
    }
    return sharing;
}

const Sharing &sharing()
{
    // The tables are fixed: worked out once.
    static const Sharing found = findSharing();
    return found;
}

} // namespace

const HotkeyCategory *SharedSections::ownerOf(const char *section)
{
    // Gives nullptr when no recipe has the section.
    return sharing().owners.value(QByteArray(section));
}

bool SharedSections::prints(const HotkeyCategory &category, int recipeLine)
{
    const auto found = sharing().prints.constFind(&category);
    if (found == sharing().prints.cend() || recipeLine < 0 || recipeLine >= found->size())
        return true;
    return found->at(recipeLine);
}

BoxRef SharedSections::sourceOf(const HotkeyCategory &category, int box)
{
    const auto found = sharing().sources.constFind(&category);
    if (found == sharing().sources.cend() || box < 0 || box >= found->size())
        return {&category, box};
    return found->at(box);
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
