#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Small framed icons beside the editor rows and panel headings. Each label
// picks a symbol that suits it (a sword for attacks, a flame for fire) and a
// colour of its own, so neighbouring rows are told apart at a glance.
namespace RowIcons {

void draw(QPainter &painter, const QRectF &rect, const QString &label);

} // namespace RowIcons
