#pragma once

#include <QByteArray>
#include <QList>

struct HotkeyCategory;

// The game's Chinese tooltips of the buttons a box feeds, naming `letter`:
// one for each of its key lines whose tooltip names a letter (a hero's
// skill and its learn line, a hero and its revival), in the recipe's order,
// each text once. Values as a tooltip line holds them, every level.
QList<QByteArray> boxTooltips(const HotkeyCategory &category, int box, char letter);
