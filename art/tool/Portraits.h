#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Stylised framed busts of the heroes and units, drawn from simple shapes:
// skin tone, horns, tusks, ears and headgear vary with the character.
namespace Portraits {

void draw(QPainter &painter, const QRectF &rect, const QString &name);

} // namespace Portraits
