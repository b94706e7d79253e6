#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <cstdint>

class QPainter;

// Pieces of landscape the menu scenes and the editors' parchment share.
namespace Scenery {

// A vertical three-stop gradient filling the rectangle.
void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &middle,
         const QColor &horizon);

// A soft round light fading out to nothing.
void glow(QPainter &p, const QPointF &c, qreal radius, const QColor &colour);

// A jagged ridge from left to right whose peaks rise above baseY.
void ridge(QPainter &p, qreal width, qreal baseY, qreal height, qreal bottom, const QColor &top,
           const QColor &low, std::uint32_t seed, qreal step = 14);

// A spiked orc hut standing on base, about size pixels wide.
void hut(QPainter &p, const QPointF &base, qreal size, const QColor &body);

// A dark stone watchtower with lit slits.
void tower(QPainter &p, const QRectF &r, const QColor &body);

// Embers drifting over an area.
void sparks(QPainter &p, const QRectF &area, int count, std::uint32_t seed);

// Specks of light of one colour drifting over an area: motes, wisps.
void motes(QPainter &p, const QRectF &area, int count, std::uint32_t seed, const QColor &colour);

} // namespace Scenery
