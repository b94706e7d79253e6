/*
 * Names a category's kind and finds categories across the races. byId() searches the list that
 * all() builds on its first call and keeps for the rest of the run.
 */
#include "HotkeyCategory.h"
#include "Race.h"

#include <cstring>

const char *HotkeyCategory::kindId() const
{
    switch (kind) {
    case CategoryKind::Commands:
        return "commands";
    case CategoryKind::Items:
        return "items";
    case CategoryKind::Heroes:
        return "heroes";
    case CategoryKind::Units:
        return "units";
    case CategoryKind::Buildings:
        // Leaves the switch for the return below, which also gives every path a result.
        break;
    }
    return "buildings";
}

const std::vector<const HotkeyCategory *> &Categories::all()
{
    static const std::vector<const HotkeyCategory *> categories = [] {
        std::vector<const HotkeyCategory *> list;
        for (const Race &race : Races::all()) {
            for (const HotkeyCategory *category : race.startupOrder())
                list.push_back(category);
        }
        return list;
    }();
    return categories;
}

const HotkeyCategory *Categories::byId(const char *id)
{
    for (const HotkeyCategory *category : all()) {
        // Matches the whole id, case included; id must not be null.
        if (std::strcmp(category->id, id) == 0)
            return category;
    }
    return nullptr;
}
