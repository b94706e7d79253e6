/*
 * Paints backdrop pieces straight onto a caller's QPainter, using gradients and simple paths. The
 * hut's doorway, the sparks and the motes all get their soft light from the same radial glow
 * helper. The scattered and jagged shapes draw their numbers from a Noise built from the caller's
 * seed on each call. Only the hut saves and restores the painter; the other pieces that set a pen
 * and brush leave them changed.
 */
#include "Scenery.h"

#include "Noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

void Scenery::sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &middle,
                  const QColor &horizon)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.6, middle);
    g.setColorAt(1, horizon);
    p.fillRect(r, g);
}

void Scenery::glow(QPainter &p, const QPointF &c, qreal radius, const QColor &colour)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0, colour);
    // Fades to the same colour at zero alpha, so the disc has no visible rim at its radius.
    QColor none = colour;
    none.setAlpha(0);
    g.setColorAt(1, none);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// A jagged ridge from left to right whose peaks rise above baseY.
void Scenery::ridge(QPainter &p, qreal width, qreal baseY, qreal height, qreal bottom,
                    const QColor &top, const QColor &low, std::uint32_t seed, qreal step)
{
    // The height is a random walk clamped between baseY - height and baseY: with baseY 200 and
    // height 100, y stays within 100 to 200. A negative height would give std::clamp reversed
    // bounds, and step must be positive or the loop never ends.
    Noise noise(seed);
    QPainterPath path;
    path.moveTo(0, bottom);
    qreal y = baseY - noise.unit() * height;
    // Runs one step past width so the ridge still reaches the right edge when width is no multiple
    // of step.
    for (qreal x = 0; x <= width + step; x += step) {
        y = std::clamp(y + noise.range(-height * 0.45, height * 0.45), baseY - height, baseY);
        path.lineTo(x, y);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    QLinearGradient g(QPointF(0, baseY - height), QPointF(0, bottom));
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// A round orc hut with stakes on its roof and a lit doorway.
void Scenery::hut(QPainter &p, const QPointF &base, qreal size, const QColor &body)
{
    p.save();
    p.translate(base);
    // The shapes below use a 40-unit design with the ground at y = 0. The middle spike's tip is at
    // -40, so size is the hut's full height.
    p.scale(size / 40.0, size / 40.0);
    QPainterPath roof;
    roof.moveTo(-22, 0);
    roof.cubicTo(-22, -22, -10, -34, 0, -36);
    roof.cubicTo(10, -34, 22, -22, 22, 0);
    roof.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(roof);
    // Spikes on the roof.
    p.setBrush(body.darker(130));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath spike;
        const qreal x = i * 8;
        const qreal y = -30 + std::abs(i) * 5;
        spike.moveTo(x - 2, y + 4);
        // Outer spikes lean outwards and sit lower: i = 2 starts from x 16, y -20 and ends at (22,
        // -30).
        spike.lineTo(x + i * 3, y - 10);
        spike.lineTo(x + 2, y + 4);
        p.drawPath(spike);
    }
    Scenery::glow(p, QPointF(0, -6), 12, QColor(255, 150, 40, 150));
    // Set again because glow leaves its gradient as the brush.
    p.setBrush(QColor(255, 170, 60));
    p.drawRoundedRect(QRectF(-4, -12, 8, 12), 3, 3);
    p.restore();
}

// The back wall of a dark stone watchtower with lit slits.
void Scenery::tower(QPainter &p, const QRectF &r, const QColor &body)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    // The walls lean in by 12% of the width, then the roof edge juts back out to the full width.
    path.lineTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.2);
    path.lineTo(r.left(), r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.5, r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.2);
    path.lineTo(r.right() - r.width() * 0.12, r.top() + r.height() * 0.2);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(path);
    p.setBrush(QColor(255, 180, 70));
    for (int i = 0; i < 3; ++i) {
        // Slits start at 32%, 52% and 72% of the height; their width stays 3 whatever the tower's
        // size.
        p.drawRect(QRectF(r.center().x() - 1.5, r.top() + r.height() * (0.32 + i * 0.2), 3,
                          r.height() * 0.07));
    }
}

void Scenery::sparks(QPainter &p, const QRectF &area, int count, std::uint32_t seed)
{
    Noise noise(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + noise.unit() * area.width(),
                        area.top() + noise.unit() * area.height());
        Scenery::glow(p, c, noise.range(1.5, 3.5), QColor(255, 190, 90, int(noise.range(90, 220))));
    }
}

void Scenery::motes(QPainter &p, const QRectF &area, int count, std::uint32_t seed,
                    const QColor &colour)
{
    Noise noise(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + noise.unit() * area.width(),
                        area.top() + noise.unit() * area.height());
        // Radius is drawn before alpha; swapping them would change the picture a seed gives.
        const qreal radius = noise.range(1.5, 3.5);
        QColor speck = colour;
        // Replaces whatever alpha the caller's colour had.
        speck.setAlpha(int(noise.range(90, 220)));
        Scenery::glow(p, c, radius, speck);
    }
}
