#pragma once

#include "HotkeyCategory.h"

#include <QList>

// The game reads one [CmdMove], one [Ahar], one [Anei] for every race, so a
// section that several races' cards use holds one letter. Its owner is the
// first category, race by race (the Orc first), whose recipe holds it: only
// the owner's fragment prints it and only the owner's saved-choices file
// keeps its letter. Any other category that lists it shows the owner's
// letter in a box of its own, a mirror of the owner's box, and saves a
// change of it through the owner.
namespace SharedSections {

// The category whose fragment prints the section ("[CmdMove]"); nullptr for
// a section no recipe holds.
const HotkeyCategory *ownerOf(const char *section);

// Whether the category's fragment prints this line of its recipe: a line of
// a section it owns.
bool prints(const HotkeyCategory &category, int recipeLine);

// The box whose letter this box shows: the box itself, or for a mirror the
// owner's box that feeds the same key.
BoxRef sourceOf(const HotkeyCategory &category, int box);

// The category's mirrors, by box number.
QList<int> mirrors(const HotkeyCategory &category);

} // namespace SharedSections
