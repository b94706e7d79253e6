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

const HotkeyCategory *Categories::byScreen(const char *screenName)
{
    for (const HotkeyCategory *category : startupOrder()) {
        if (std::strcmp(category->screen, screenName) == 0)
            return category;
    }
    return nullptr;
}
