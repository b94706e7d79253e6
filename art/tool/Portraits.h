#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Stylised framed busts of the heroes and units, drawn from simple shapes:
// skin tone, head shape, horns, ears, hair and headgear vary with the
// character (see PortraitLooks).
namespace Portraits {

// A name without a look of its own gets the generic look of its race.
void draw(QPainter &painter, const QRectF &rect, const QString &name, const char *raceId);

// Whether name has a look of its own, rather than its race's.
bool has(const QString &name);

} // namespace Portraits
