#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <cstdint>

class QPainter;

// Silhouettes of the other races' buildings, for the menu scenes and the
// ink drawings on the commands screens. Each stands on base (the middle of
// its foot) and is drawn in one body colour; light colours its windows and
// may be transparent for a flat ink shape.
namespace Landmarks {

// A round stone tower with a pointed roof and a pennant.
void roundTower(QPainter &p, const QPointF &base, qreal width, qreal height, const QColor &body,
                const QColor &roof, const QColor &light);

// A walled keep: crenellated curtain wall, corner towers and a tall keep.
void castle(QPainter &p, const QPointF &base, qreal width, qreal height, const QColor &body,
            const QColor &roof, const QColor &light);

// A stepped temple with spiked corners and a glowing crown.
void ziggurat(QPainter &p, const QPointF &base, qreal width, qreal height, const QColor &body,
              const QColor &light);

// A tall curved bone spire with ribs along its sides.
void spire(QPainter &p, const QPointF &base, qreal width, qreal height, const QColor &body);

// A leaning gravestone.
void grave(QPainter &p, const QPointF &base, qreal size, const QColor &body);

// A bare tree with crooked branches.
void deadTree(QPainter &p, const QPointF &base, qreal height, const QColor &body,
              std::uint32_t seed);

// A huge old tree: flaring roots, a thick trunk and a wide crown of leaves.
void ancientTree(QPainter &p, const QPointF &base, qreal width, qreal height, const QColor &trunk,
                 const QColor &leaves, std::uint32_t seed);

// A full or crescent moon with a halo; shadow covers part of it when given.
void moon(QPainter &p, const QPointF &centre, qreal radius, const QColor &face,
          const QColor &shadow);

} // namespace Landmarks
