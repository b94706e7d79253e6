#pragma once

#include "CommandCards.h"
#include "HotkeyCategory.h"

// The neutral buildings of melee maps (中立), which sell to every race: the
// Tavern and its heroes, the Goblin Merchant and Laboratory, the Mercenary
// Camps, and every shop's items. Its four categories and its command cards.
namespace NeutralTables {

const HotkeyCategory &items();
const HotkeyCategory &heroes();
const HotkeyCategory &units();
const HotkeyCategory &buildings();
Table<CommandCard> cards();

} // namespace NeutralTables
