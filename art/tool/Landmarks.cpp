/*
 * Draws single buildings, trees and a moon from simple paths, sized by the caller. Apart from the
 * moon, which is placed by its centre, a landmark stands on base, the middle of its foot, and
 * grows towards smaller y. Parts are painted back to front, so the order of the calls decides what
 * covers what. A light or shadow colour with alpha 0 switches that detail off, which lets the same
 * functions serve for coloured scenes and flat silhouettes. castle() builds on roundTower(), and
 * both use window().
 */
#include "Landmarks.h"

#include "Noise.h"
#include "Scenery.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Battlements along the top edge of a wall.
void crenellate(QPainterPath &path, qreal left, qreal right, qreal top, qreal merlon)
{
    // Merlons alternate with gaps of the same width, and the half pixel lets the last one survive
    // rounding. From 0 to 20 with a merlon of 4 they stand at 0, 8 and 16. merlon must be above
    // zero, or the loop would never end.
    for (qreal x = left; x + merlon <= right + 0.5; x += merlon * 2)
        path.addRect(QRectF(x, top - merlon * 0.9, merlon, merlon));
}

void window(QPainter &p, const QRectF &r, const QColor &light)
{
    if (light.alpha() == 0)
        return;
    QPainterPath arch;
    arch.moveTo(r.left(), r.bottom());
    arch.lineTo(r.left(), r.top() + r.width() / 2);
    // Qt measures angles anticlockwise from three o'clock, so starting at 180 and sweeping -180
    // runs from the left over the top to the right. The square of r's width makes the arch a true
    // half circle; r should therefore be taller than half its width.
    arch.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    arch.lineTo(r.right(), r.bottom());
    arch.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(arch);
}

} // namespace

void Landmarks::roundTower(QPainter &p, const QPointF &base, qreal width, qreal height,
                           const QColor &body, const QColor &roof, const QColor &light)
{
    // height counts wall and roof together, but not the pennant. At a height of 100 the roof takes
    // 36 and the wall 64; the pennant adds half the tower's width above the tip.
    const qreal roofHeight = height * 0.36;
    const QRectF wall(base.x() - width / 2, base.y() - height + roofHeight, width,
                      height - roofHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(wall);
    // A ring of corbels under the roof.
    p.drawRect(QRectF(wall.left() - width * 0.08, wall.top(), width * 1.16, width * 0.18));
    QPainterPath cone;
    // The roof starts one pixel below the wall's top, so no seam shows between them, and overhangs
    // the wall by 0.16 of its width on both sides.
    cone.moveTo(wall.left() - width * 0.16, wall.top() + 1);
    cone.lineTo(base.x(), base.y() - height);
    cone.lineTo(wall.right() + width * 0.16, wall.top() + 1);
    cone.closeSubpath();
    p.setBrush(roof);
    p.drawPath(cone);
    // The pennant on the spike.
    QPainterPath pennant;
    const QPointF tip(base.x(), base.y() - height);
    pennant.moveTo(tip);
    pennant.lineTo(tip + QPointF(0, -width * 0.5));
    pennant.lineTo(tip + QPointF(width * 0.55, -width * 0.38));
    pennant.lineTo(tip + QPointF(0, -width * 0.28));
    // The outline also draws the mast, the straight edge rising from the tip. The 0.8 minimum
    // keeps it visible on narrow towers.
    p.setPen(QPen(roof, std::max(0.8, width * 0.05)));
    p.setBrush(roof);
    p.drawPath(pennant);
    const qreal w = width * 0.16;
    // The two windows sit one above the other at 22 and 58 percent of the wall. They come last
    // because the wall would cover them.
    window(p, QRectF(base.x() - w / 2, wall.top() + wall.height() * 0.22, w, w * 2.4), light);
    window(p, QRectF(base.x() - w / 2, wall.top() + wall.height() * 0.58, w, w * 2.4), light);
}

void Landmarks::castle(QPainter &p, const QPointF &base, qreal width, qreal height,
                       const QColor &body, const QColor &roof, const QColor &light)
{
    const qreal left = base.x() - width / 2;
    const qreal right = base.x() + width / 2;
    const qreal wallTop = base.y() - height * 0.38;
    // Scales with the castle, but never below 2 pixels, which keeps the battlements visible and
    // crenellate's loop moving.
    const qreal merlon = std::max(2.0, width * 0.025);

    // The keep behind the wall.
    const qreal keepW = width * 0.3;
    QPainterPath keep;
    keep.addRect(QRectF(base.x() - keepW / 2, base.y() - height * 0.72, keepW, height * 0.72));
    crenellate(keep, base.x() - keepW / 2, base.x() + keepW / 2, base.y() - height * 0.72, merlon);
    p.setPen(Qt::NoPen);
    // The keep is a little darker than the curtain wall, so it reads as standing further back.
    // Pure black stays black, so a silhouette is not affected.
    p.setBrush(body.darker(115));
    p.drawPath(keep);
    // The keep's two towers stand on its top edge at 0.72 of the height and are 0.28 tall, so
    // their tips reach exactly the full height.
    roundTower(p, QPointF(base.x() - keepW * 0.3, base.y() - height * 0.72), keepW * 0.36,
               height * 0.28, body.darker(115), roof, light);
    roundTower(p, QPointF(base.x() + keepW * 0.3, base.y() - height * 0.72), keepW * 0.36,
               height * 0.28, body.darker(115), roof, light);
    window(p, QRectF(base.x() - keepW * 0.08, base.y() - height * 0.62, keepW * 0.16, keepW * 0.3),
           light);

    // The curtain wall with its gate.
    QPainterPath wall;
    wall.addRect(QRectF(left, wallTop, width, base.y() - wallTop));
    crenellate(wall, left, right, wallTop, merlon);
    QPainterPath gate;
    const qreal gateW = width * 0.12;
    gate.moveTo(base.x() - gateW / 2, base.y());
    gate.lineTo(base.x() - gateW / 2, base.y() - height * 0.14);
    gate.arcTo(QRectF(base.x() - gateW / 2, base.y() - height * 0.14 - gateW / 2, gateW, gateW),
               180, -180);
    gate.lineTo(base.x() + gateW / 2, base.y());
    gate.closeSubpath();
    p.setBrush(body);
    // The gate is cut out of the wall instead of painted over it, so whatever was drawn behind
    // shows through the opening.
    p.drawPath(wall.subtracted(gate));
    if (light.alpha() > 0) {
        QColor dim = light;
        // A third of the light's strength makes the gateway dimmer than the windows: an alpha of
        // 240 becomes 80.
        dim.setAlpha(light.alpha() / 3);
        p.setBrush(dim);
        p.drawPath(gate);
    }

    // Corner towers.
    for (const qreal x : {left + width * 0.05, right - width * 0.05})
        roundTower(p, QPointF(x, base.y()), width * 0.14, height * 0.78, body, roof, light);
}

void Landmarks::ziggurat(QPainter &p, const QPointF &base, qreal width, qreal height,
                         const QColor &body, const QColor &light)
{
    p.setPen(Qt::NoPen);
    const int tiers = 3;
    // The tiers share 70 percent of the height and the crown takes the other 30. At a height of
    // 100 each tier is about 23.3 high and the crown spans 70 to 100.
    const qreal tierH = height * 0.7 / tiers;
    for (int i = 0; i < tiers; ++i) {
        // The tiers narrow to 1.0, 0.76 and 0.52 of the width. They are painted from the bottom
        // up, so a higher tier covers what rises behind it from the one below.
        const qreal w = width * (1.0 - i * 0.24);
        const qreal bottom = base.y() - i * tierH;
        QPainterPath tier;
        tier.moveTo(base.x() - w / 2, bottom);
        tier.lineTo(base.x() - w / 2 + tierH * 0.3, bottom - tierH);
        tier.lineTo(base.x() + w / 2 - tierH * 0.3, bottom - tierH);
        tier.lineTo(base.x() + w / 2, bottom);
        tier.closeSubpath();
        // Curved horns at both ends of every tier.
        for (const int side : {-1, 1}) {
            // side mirrors the horn: the root lies just inside the tier's end, and the curve leans
            // outwards to a point 2.1 tier heights above the tier's foot.
            const qreal x = base.x() + side * (w / 2 - tierH * 0.2);
            tier.moveTo(x - tierH * 0.16, bottom - tierH * 0.9);
            tier.quadTo(x + side * tierH * 0.3, bottom - tierH * 1.6, x + side * tierH * 0.5,
                        bottom - tierH * 2.1);
            tier.quadTo(x + side * tierH * 0.05, bottom - tierH * 1.5, x + tierH * 0.16,
                        bottom - tierH * 0.9);
            tier.closeSubpath();
        }
        p.setBrush(i % 2 ? body.darker(112) : body);
        p.drawPath(tier);
    }
    // The glowing crown on top.
    const QPointF top(base.x(), base.y() - tiers * tierH);
    QPainterPath crown;
    crown.moveTo(top + QPointF(-width * 0.1, 0));
    // Two prongs at the full height with a notch between them at 0.12 of it; the glow is centred
    // near that notch.
    crown.lineTo(top + QPointF(-width * 0.05, -height * 0.3));
    crown.lineTo(top + QPointF(0, -height * 0.12));
    crown.lineTo(top + QPointF(width * 0.05, -height * 0.3));
    crown.lineTo(top + QPointF(width * 0.1, 0));
    crown.closeSubpath();
    p.setBrush(body);
    p.drawPath(crown);
    if (light.alpha() > 0) {
        Scenery::glow(p, top + QPointF(0, -height * 0.1), width * 0.22, light);
        for (int i = 0; i < tiers; ++i) {
            // A narrow lit slit in the middle of each tier, from 0.25 to 0.55 of the tier's height
            // above its foot. The slits wait until all tiers are painted, or the next tier's body
            // could cover them.
            const qreal y = base.y() - i * tierH - tierH * 0.55;
            QColor dim = light;
            dim.setAlpha(light.alpha() * 2 / 3);
            p.setBrush(dim);
            p.drawRect(QRectF(base.x() - width * 0.012, y, width * 0.024, tierH * 0.3));
        }
    }
}

void Landmarks::spire(QPainter &p, const QPointF &base, qreal width, qreal height,
                      const QColor &body)
{
    QPainterPath path;
    path.moveTo(base.x() - width / 2, base.y());
    // The two sides are not mirror images: they meet at a tip 0.12 of the width right of the
    // middle, which gives the spire its bend.
    path.cubicTo(base.x() - width * 0.45, base.y() - height * 0.5, base.x() - width * 0.1,
                 base.y() - height * 0.8, base.x() + width * 0.12, base.y() - height);
    path.cubicTo(base.x() + width * 0.05, base.y() - height * 0.75, base.x() + width * 0.4,
                 base.y() - height * 0.45, base.x() + width / 2, base.y());
    path.closeSubpath();
    // Ribs curling out of both sides.
    for (int i = 1; i <= 4; ++i) {
        // The ribs sit at 0.27, 0.42, 0.57 and 0.72 of the height, and half shrinks from 0.41 to
        // 0.14 of the width, so their roots follow the tapering shaft.
        const qreal y = base.y() - height * (0.12 + i * 0.15);
        const qreal half = width * (0.5 - i * 0.09);
        for (const int side : {-1, 1}) {
            const qreal x = base.x() + side * half * 0.8;
            path.moveTo(x, y + width * 0.08);
            path.quadTo(x + side * width * 0.45, y, x + side * width * 0.5, y - width * 0.35);
            path.quadTo(x + side * width * 0.3, y - width * 0.05, x, y - width * 0.06);
            path.closeSubpath();
        }
    }
    path.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(path);
}

void Landmarks::grave(QPainter &p, const QPointF &base, qreal size, const QColor &body)
{
    // The shift and the tilt would otherwise stay on the caller's painter and move whatever is
    // drawn next.
    p.save();
    p.translate(base);
    // Negative angles turn anticlockwise in Qt, so the stone leans to the left around the middle
    // of its foot.
    p.rotate(-6);
    QPainterPath stone;
    stone.moveTo(-size * 0.3, 0);
    stone.lineTo(-size * 0.3, -size * 0.7);
    // The half circle has a radius of 0.3 of the size and its centre at 0.7, just where the
    // straight side ends, so size is the full height of the stone.
    stone.arcTo(QRectF(-size * 0.3, -size, size * 0.6, size * 0.6), 180, -180);
    stone.lineTo(size * 0.3, 0);
    stone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(stone);
    p.restore();
}

void Landmarks::deadTree(QPainter &p, const QPointF &base, qreal height, const QColor &body,
                         std::uint32_t seed)
{
    // Trunk lean and branch shapes are all drawn from this one generator. An extra draw anywhere
    // shifts the ones after it and changes the look of the whole tree.
    Noise noise(seed);
    p.setPen(QPen(body, height * 0.06, Qt::SolidLine, Qt::RoundCap));
    const QPointF top = base + QPointF(noise.range(-0.1, 0.1) * height, -height);
    p.drawLine(base, top);
    p.setPen(QPen(body, height * 0.025, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // The branches leave the trunk from 0.35 to 0.9 of its length, left and right in turn.
        // from is measured along the leaning trunk, so they stay attached to it whatever the lean.
        const qreal t = 0.35 + i * 0.11;
        const QPointF from = base + (top - base) * t;
        const qreal side = i % 2 ? 1 : -1;
        const QPointF elbow = from + QPointF(side * height * noise.range(0.12, 0.2),
                                             -height * noise.range(0.05, 0.12));
        const QPointF tip = elbow + QPointF(side * height * noise.range(0.04, 0.1),
                                            -height * noise.range(0.08, 0.16));
        p.drawLine(from, elbow);
        p.drawLine(elbow, tip);
    }
}

void Landmarks::ancientTree(QPainter &p, const QPointF &base, qreal width, qreal height,
                            const QColor &trunk, const QColor &leaves, std::uint32_t seed)
{
    Noise noise(seed);
    const qreal x = base.x();
    const qreal y = base.y();
    // Roots spread wide, the trunk rises gnarled and splits into boughs.
    QPainterPath stem;
    // About half the trunk's thickness. The outline runs up the left side, out along the left
    // bough, back to the fork at 0.78 of the height, then out along the right bough and down
    // again. Slightly different factors on both sides keep it uneven.
    const qreal t = width * 0.09;
    stem.moveTo(x - width * 0.3, y);
    stem.cubicTo(x - t * 1.6, y - height * 0.03, x - t * 1.1, y - height * 0.1, x - t,
                 y - height * 0.22);
    stem.cubicTo(x - t * 0.8, y - height * 0.4, x - t * 1.4, y - height * 0.5, x - width * 0.3,
                 y - height * 0.66);
    stem.lineTo(x - width * 0.26, y - height * 0.69);
    stem.cubicTo(x - t * 0.6, y - height * 0.56, x - t * 0.2, y - height * 0.6, x,
                 y - height * 0.78);
    stem.cubicTo(x + t * 0.3, y - height * 0.6, x + t * 0.8, y - height * 0.58, x + width * 0.28,
                 y - height * 0.7);
    stem.lineTo(x + width * 0.31, y - height * 0.66);
    stem.cubicTo(x + t * 1.3, y - height * 0.5, x + t * 0.8, y - height * 0.4, x + t,
                 y - height * 0.22);
    stem.cubicTo(x + t * 1.1, y - height * 0.1, x + t * 1.6, y - height * 0.03, x + width * 0.32,
                 y);
    stem.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    p.drawPath(stem);

    // The crown: many clumps of leaves in a broad dome over the boughs, the
    // upper ones catching the moonlight.
    const QPointF crown(x, y - height * 0.8);
    for (int i = 0; i < 30; ++i) {
        // With y growing downwards, -pi to 0 is the upper half circle. The range goes about 0.36
        // beyond both ends, so some clumps hang below the crown's centre and the dome has no flat
        // underside.
        const qreal a = noise.range(-3.5, 0.36);
        const qreal r = noise.range(0.2, 1.0);
        const QPointF c = crown + QPointF(std::cos(a) * r * width * 0.48,
                                          std::sin(a) * r * height * 0.26 + height * 0.04);
        const qreal size = noise.range(0.08, 0.14) * width;
        QColor tone = leaves;
        // Translucent leaves keep their tone; only opaque ones are lightened by height.
        if (leaves.alpha() == 255) {
            const qreal lift =
                std::clamp((crown.y() + height * 0.05 - c.y()) / (height * 0.22), 0.0, 1.0);
            // Clumps at 0.05 of the height below the crown's centre keep the plain colour, and
            // those 0.17 above it get the full 160 percent; at 0.06 above, lift is 0.5 and the
            // factor 130. Black leaves stay black, since there is no brightness to raise.
            tone = leaves.lighter(100 + int(lift * 60));
        }
        p.setBrush(tone);
        p.drawEllipse(c, size, size * 0.72);
    }
}

void Landmarks::moon(QPainter &p, const QPointF &centre, qreal radius, const QColor &face,
                     const QColor &shadow)
{
    QColor halo = face;
    // The halo has a fixed alpha of 70, however strong the face colour is, and is painted first so
    // that the disc stays sharp on top of it.
    halo.setAlpha(70);
    Scenery::glow(p, centre, radius * 3, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    if (shadow.alpha() > 0) {
        p.setBrush(shadow);
        // A second disc, shifted up and to the right, leaves a crescent at the lower left. It
        // reaches 1.35 radii to the right of the centre, past the face, so a shadow colour unlike
        // the sky would show there.
        p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.3), radius * 0.9, radius * 0.9);
    }
}
