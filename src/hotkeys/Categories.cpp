/*
 * Fixes two orders over the same four category objects and looks one up by id.
 */
#include "HotkeyCategory.h"

#include <cstring>

std::array<const HotkeyCategory *, 4> Categories::startupOrder()
{
    return {&heroes(), &commands(), &buildings(), &units()};
}

std::array<const HotkeyCategory *, 4> Categories::assemblyOrder()
{
    return {&heroes(), &units(), &commands(), &buildings()};
}

const HotkeyCategory *Categories::byId(const char *id)
{
    for (const HotkeyCategory *category : startupOrder()) {
        // Compares characters, not pointers; id must not be null.
        if (std::strcmp(category->id, id) == 0)
            return category;
    }
    return nullptr;
}
