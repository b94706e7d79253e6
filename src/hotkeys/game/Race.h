#pragma once

#include "CommandCards.h"
#include "HotkeyCategory.h"

#include <array>

// A race the program edits: its four categories, its command cards and the
// name of its category menu. The races are a list; a race is added by its tables, its pictures
// and one entry in that list.
struct Race
{
    const char *id;         // "orc", "human", ...
    const char *name;       // Chinese, as the screens and messages say it: "兽族"
    const char *buttonName; // the two characters on its main-menu button: "不死"
    const char *menuScreen; // its category menu: "副菜单", "人族菜单"
    // The first category on its menu: the races' commands; the neutral
    // buildings' items.
    const HotkeyCategory *commands;
    const HotkeyCategory *heroes;
    const HotkeyCategory *units;
    const HotkeyCategory *buildings;
    Table<CommandCard> cards; // the game's command cards of the race

    // The order in which a race's categories are loaded when it starts.
    std::array<const HotkeyCategory *, 4> startupOrder() const
    {
        return {heroes, commands, buildings, units};
    }

    // The order in which its fragments are joined into CustomKeys.txt.
    std::array<const HotkeyCategory *, 4> assemblyOrder() const
    {
        return {heroes, units, commands, buildings};
    }

    // Top to bottom on its category menu.
    std::array<const HotkeyCategory *, 4> menuOrder() const
    {
        return {commands, heroes, buildings, units};
    }
};

namespace Races {

// Every race, in the order of the main menu's first button on: the Orc
// first, whose sections a section shared with other races belongs to, and
// the neutral buildings last, so that every section a race's cards have is
// the race's, and the neutral boxes for it mirrors.
const std::vector<Race> &all();

// The first race, whose sections a section shared with others belongs to.
const Race &orc();

// nullptr when there is none.
const Race *byId(const char *id);
// The race a category belongs to.
const Race &of(const HotkeyCategory &category);

} // namespace Races
