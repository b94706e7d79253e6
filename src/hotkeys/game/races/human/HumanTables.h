#pragma once

#include "CommandCards.h"
#include "HotkeyCategory.h"

// The 人族 race: its four categories and its command cards.
namespace HumanTables {

const HotkeyCategory &commands();
const HotkeyCategory &heroes();
const HotkeyCategory &units();
const HotkeyCategory &buildings();
Table<CommandCard> cards();

} // namespace HumanTables
