#pragma once

#include "CommandCards.h"

// The Orc's command cards; its categories are Categories::commands() and the
// others, by the names the program has always had.
namespace OrcTables {

Table<CommandCard> cards();

} // namespace OrcTables
