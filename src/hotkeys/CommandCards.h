#pragma once

#include "HotkeyCategory.h"

// The Orc command cards of the classic game (patches 1.24 to 1.29), copied
// from the game's own data: every unit, hero, building and summon card, each
// hero's learn-skills card and the Peon's build menu. Only buttons that carry
// a letter are listed. Two buttons on one card that share a letter clash: the
// game runs only one of them.

// One button: where the game reads its letter from, as the recipes print it,
// the game's Chinese name for it and the game's own letter.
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
    const char *name;  // Chinese, as the tooltips name the card
    Table<CardButton> buttons;
};

namespace CommandCards {

Table<CommandCard> all();

} // namespace CommandCards
