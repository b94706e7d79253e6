#pragma once

#include "CommandCards.h"
#include "HotkeyCategory.h"

// The 暗夜精灵 race: its four categories and its command cards.
namespace NightElfTables {

const HotkeyCategory &commands();
const HotkeyCategory &heroes();
const HotkeyCategory &units();
const HotkeyCategory &buildings();
Table<CommandCard> cards();

} // namespace NightElfTables
