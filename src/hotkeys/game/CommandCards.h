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
    // Its place on the card's grid: column 0 to 3 from the left, row 0 to 2
    // from the top; kNoPlace in both where the game's data gives it none
    // (some of a shop's items).
    signed char column;
    signed char row;
    // A button of the same card that never shows at the same time as this
    // one, so the two never clash: its section, "[otbk]", or its section and
    // key, "[Ahar] Unhotkey=", where one section holds both buttons. Some take
    // each other's place (Gather and Return, Headhunter and Berserker); some
    // appear only once the other is gone (the Berserker upgrade).
    const char *neverWith = nullptr;
};

constexpr int kNoPlace = -1;
constexpr int kCardColumns = 4;
constexpr int kCardRows = 3;

struct CommandCard
{
    const char *owner; // the game's id of the unit, building or hero
    const char *name;  // the game's Chinese name for the card
    // The name the editor screens give its unit, hero or building ("萨满"
    // for the Shaman), or the game's where no screen shows it. A worker's
    // build menu takes the heading of its panel (农民建造), an uprooted
    // ancient the ancient's, so that a hint names each once; a hero's learn
    // card the hero's with the heading of the learn boxes' column (剑圣 ·
    // 升级), so that a hint about a learn box is told from one about the cast
    // box of the same skill.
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

// Every button has a place on the grid, or none in both column and row.
template <std::size_t B> constexpr bool placesOnCard(const std::array<CardButton, B> &buttons)
{
    for (const CardButton &b : buttons) {
        const bool none = b.column == kNoPlace && b.row == kNoPlace;
        const bool onGrid =
            b.column >= 0 && b.column < kCardColumns && b.row >= 0 && b.row < kCardRows;
        if (!none && !onGrid)
            return false;
    }
    return true;
}

namespace CommandCards {

// Every race's cards, race by race.
const std::vector<const CommandCard *> &all();

} // namespace CommandCards
