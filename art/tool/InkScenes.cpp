/*
 * Paints a race's landscape as a faint sepia silhouette. draw() picks a scene function by race id
 * and lets it paint in solid black on a transparent layer of its own. Two composition passes then
 * recolour that layer and fade its ends, and the result is laid on the caller's painter. The scene
 * functions share one signature and place things mostly by fractions of the width and height they
 * are given, with y growing downwards.
 */
#include "InkScenes.h"

#include "Landmarks.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {

// The colour itself is lost in draw(); only the coverage counts. Opaque black lets overlapping
// shapes merge into one silhouette without darker seams.
const QColor kSolid(0, 0, 0);

void warCamp(QPainter &ink, qreal w, qreal h)
{
    Scenery::ridge(ink, w, h * 0.86, h * 0.08, h, kSolid, kSolid, 77, 20);
    Scenery::tower(ink, QRectF(w * 0.06, h * 0.08, 26, h * 0.82), kSolid);
    Scenery::tower(ink, QRectF(w * 0.9, h * 0.18, 22, h * 0.72), kSolid);
    // A palisade of sharpened stakes between the huts.
    for (qreal x = w * 0.1; x < w * 0.9; x += 7) {
        // The sine makes the tops rise and fall gently: with h at 100 they lie between y 54 and
        // 66. Stakes are 5 wide and set every 7 pixels, which leaves gaps of 2.
        const qreal top = h * (0.6 + 0.06 * std::sin(x * 0.05));
        QPainterPath stake;
        stake.moveTo(x, h * 0.9);
        stake.lineTo(x, top + 4);
        stake.lineTo(x + 2.5, top);
        stake.lineTo(x + 5, top + 4);
        stake.lineTo(x + 5, h * 0.9);
        stake.closeSubpath();
        ink.setPen(Qt::NoPen);
        ink.setBrush(kSolid);
        ink.drawPath(stake);
    }
    for (const qreal x : {0.2, 0.34, 0.5, 0.64, 0.78})
        Scenery::hut(ink, QPointF(w * x, h * 0.62), 36 + 10 * std::sin(x * 20), kSolid);
}

void castle(QPainter &ink, qreal w, qreal h)
{
    // Fully transparent light tells the landmarks to leave out windows and glow, which a plain
    // silhouette has no use for.
    const QColor none(0, 0, 0, 0);
    Scenery::ridge(ink, w, h * 0.88, h * 0.1, h, kSolid, kSolid, 78, 24);
    // Farms and a mill on the fields, the castle on its hill in the middle.
    for (const qreal x : {0.2, 0.3, 0.7, 0.8}) {
        QPainterPath farm;
        const QPointF b(w * x, h * 0.9);
        farm.addRect(QRectF(b.x() - 14, b.y() - 14, 28, 14));
        farm.moveTo(b.x() - 18, b.y() - 13);
        farm.lineTo(b.x(), b.y() - 28);
        farm.lineTo(b.x() + 18, b.y() - 13);
        farm.closeSubpath();
        ink.setPen(Qt::NoPen);
        ink.setBrush(kSolid);
        ink.drawPath(farm);
    }
    Landmarks::castle(ink, QPointF(w * 0.5, h * 0.9), w * 0.28, h * 0.86, kSolid, kSolid, none);
    Landmarks::roundTower(ink, QPointF(w * 0.08, h * 0.92), 22, h * 0.78, kSolid, kSolid, none);
    Landmarks::roundTower(ink, QPointF(w * 0.92, h * 0.92), 20, h * 0.66, kSolid, kSolid, none);
    // A low wall joins the towers to the castle.
    ink.setBrush(kSolid);
    // Every second 8 pixel block is raised by 4, which gives the wall its battlements. Only the
    // brush is set above, so the blocks keep the thin outline pen that the last roundTower used
    // for its pennant.
    for (qreal x = w * 0.08; x < w * 0.92; x += 8)
        ink.drawRect(QRectF(x, h * 0.8 - ((int(x / 8) % 2) ? 4 : 0), 8, h * 0.12));
}

void necropolis(QPainter &ink, qreal w, qreal h)
{
    const QColor none(0, 0, 0, 0);
    Scenery::ridge(ink, w, h * 0.88, h * 0.1, h, kSolid, kSolid, 79, 18);
    Landmarks::spire(ink, QPointF(w * 0.08, h * 0.92), 24, h * 0.86, kSolid);
    Landmarks::spire(ink, QPointF(w * 0.92, h * 0.92), 20, h * 0.7, kSolid);
    Landmarks::ziggurat(ink, QPointF(w * 0.5, h * 0.9), w * 0.22, h * 0.9, kSolid, none);
    Landmarks::ziggurat(ink, QPointF(w * 0.3, h * 0.92), w * 0.11, h * 0.5, kSolid, none);
    Landmarks::ziggurat(ink, QPointF(w * 0.7, h * 0.92), w * 0.11, h * 0.55, kSolid, none);
    for (const qreal x : {0.17, 0.22, 0.39, 0.61, 0.78, 0.84})
        Landmarks::grave(ink, QPointF(w * x, h * 0.94), 16, kSolid);
    // The tree seeds, 80 and 81, differ from each other and from the ridge's 79, so the two trees
    // do not share one pattern.
    Landmarks::deadTree(ink, QPointF(w * 0.14, h * 0.92), h * 0.5, kSolid, 80);
    Landmarks::deadTree(ink, QPointF(w * 0.86, h * 0.92), h * 0.44, kSolid, 81);
}

void grove(QPainter &ink, qreal w, qreal h)
{
    Scenery::ridge(ink, w, h * 0.9, h * 0.08, h, kSolid, kSolid, 82, 26);
    // Without a shadow colour the moon is a full disc. It stands at 0.62 of the width, in the gap
    // between the trees at 0.5 and 0.76.
    Landmarks::moon(ink, QPointF(w * 0.62, h * 0.26), 12, kSolid, QColor(0, 0, 0, 0));
    const struct
    {
        // x and height are fractions of the drawing's size, while width is in pixels and does not
        // scale with it.
        qreal x, width, height;
    } trees[] = {{0.07, 80, 1.0}, {0.22, 60, 0.7}, {0.36, 90, 0.95},
                 {0.5, 70, 0.78}, {0.76, 96, 1.0}, {0.9, 66, 0.74}};
    std::uint32_t seed = 83;
    for (const auto &tree : trees) {
        Landmarks::ancientTree(ink, QPointF(w * tree.x, h * 0.94), tree.width, h * tree.height,
                               kSolid, kSolid, seed++);
    }
}

using Drawing = void (*)(QPainter &, qreal, qreal);

// Ties race ids to scenes. A new scene needs a function of the Drawing type and a line here;
// without the line its race gets the war camp.
const struct
{
    const char *raceId;
    Drawing drawing;
} kScenes[] = {{"orc", warCamp}, {"human", castle}, {"undead", necropolis}, {"nightelf", grove}};

} // namespace

void InkScenes::draw(QPainter &p, const QRectF &r, const char *raceId)
{
    // The fallback for an id that is not in the table. raceId itself must not be null, because
    // strcmp reads it.
    Drawing drawing = warCamp;
    for (const auto &scene : kScenes) {
        if (std::strcmp(scene.raceId, raceId) == 0)
            drawing = scene.drawing;
    }
    // The separate layer keeps the composition modes below from touching the parchment already
    // painted on p. Its size is cut to whole pixels, so r must be at least 1 x 1 for the layer to
    // exist.
    QImage layer(int(r.width()), int(r.height()), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter ink(&layer);
    ink.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal h = r.height();
    drawing(ink, w, h);
    // SourceIn swaps the black for the gradient's colour and multiplies its alpha by the coverage
    // already there, so empty areas stay empty. A solid pixel gets alpha 0 at the very top, 70 at
    // 0.4 of the height and 80 at 0.7.
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient sepia(QPointF(0, 0), QPointF(0, h));
    sepia.setColorAt(0, QColor(110, 70, 30, 0));
    sepia.setColorAt(0.4, QColor(110, 70, 30, 70));
    sepia.setColorAt(1, QColor(110, 70, 30, 90));
    ink.fillRect(layer.rect(), sepia);
    // Fade out towards both ends so the drawing melts into the paper.
    ink.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // Only the alpha of this gradient matters: DestinationIn keeps the sepia and scales it. At
    // 0.09 of the width, halfway up the ramp, an alpha of 90 drops to about 45.
    QLinearGradient fade(QPointF(0, 0), QPointF(w, 0));
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.18, QColor(0, 0, 0, 255));
    fade.setColorAt(0.82, QColor(0, 0, 0, 255));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    ink.fillRect(layer.rect(), fade);
    // The painter must release the layer before it is drawn onto p.
    ink.end();
    p.drawImage(r.topLeft(), layer);
}
