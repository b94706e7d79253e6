#pragma once

#include "HotkeyCategory.h"

#include <vector>

// The command cards of the classic game (patches 1.24 to 1.29), copied from
// the game's own data, race by race: every unit, hero, building and summon
// card, each hero's learn-skills card and each worker's build menu. Only
// buttons that carry a letter are listed. Two buttons on one card that share
// a letter clash: the game runs only one of them.

// One button: where the game reads its letter from, as the recipes print it,
// the game's Chinese name for it and the Chinese game's own letter.
struct CardButton
{
    const char *section; // section line, "[CmdMove]"
    const char *key;     // "Hotkey=", "Unhotkey=" or "Researchhotkey="
    const char *name;    // UTF-8
    char defaultLetter;  // what the game uses when CustomKeys.txt says nothing
    // A button of the same card that never shows at the same time as this
    // one, so the two never clash: its section, "[otbk]", or its section and
    // key, "[Ahar] Unhotkey=", where one section holds both buttons. Some take
    // each other's place (Gather and Return, Headhunter and Berserker); some
    // appear only once the other is gone (the Berserker upgrade).
    const char *neverWith = nullptr;
};

struct CommandCard
{
    const char *owner; // the game's id of the unit, building or hero
    const char *name;  // the game's Chinese name for the card
    // The name the editor screens give its unit, hero or building ("萨满"
    // for the Shaman), or the game's where no screen shows it.
    const char *label;
    bool building; // a building's card; otherwise a unit's, hero's or summon's
    Table<CardButton> buttons;
};

// Each card takes the next run of buttons, and together they take them all.
template <std::size_t C, std::size_t B>
constexpr bool cardsTileButtons(const std::array<CommandCard, C> &cards,
                                const std::array<CardButton, B> &buttons)
{
    const CardButton *next = buttons.data();
    for (const CommandCard &c : cards) {
        if (c.buttons.rows != next || c.buttons.size < 1)
            return false;
        next += c.buttons.size;
    }
    return next == buttons.data() + buttons.size();
}

namespace CommandCards {

// Every race's cards, race by race.
const std::vector<const CommandCard *> &all();

} // namespace CommandCards
