#pragma once

#include "CommandCards.h"
#include "HotkeyCategory.h"

// The 不死族 race: its four categories and its command cards.
namespace UndeadTables {

const HotkeyCategory &commands();
const HotkeyCategory &heroes();
const HotkeyCategory &units();
const HotkeyCategory &buildings();
Table<CommandCard> cards();

} // namespace UndeadTables
