#pragma once

#include <QRectF>

class QPainter;

// A faded ink drawing of a race's home along the bottom of the parchment:
// the Orc's war camp, the Human castle, the Undead necropolis and the Night
// Elves' ancient trees.
namespace InkScenes {

void draw(QPainter &p, const QRectF &r, const char *raceId);

} // namespace InkScenes
