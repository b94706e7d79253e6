/*
 * Paints a character's portrait into a rectangle with QPainter shapes and gradients, driven by one
 * Look row. Portraits::draw() fetches the row, paints the backdrop, maps a 60 x 70 box onto the
 * rectangle and then calls the helpers from back to front, testing a feature bit before an
 * optional part. The helpers share nothing but the painter, whose pen and brush carry over from
 * one call to the next. The order of the calls therefore decides both what covers what and which
 * outline some parts get.
 */
#include "Portraits.h"

#include "PortraitLooks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace PortraitLooks;

namespace {

const QColor kOutline(18, 12, 8);

// True when at least one bit of the mask is set, not when all are: draw() passes TrollEars |
// ElfEars | WolfEars to ask whether there are ears of some kind.
bool hasFeature(const Look &look, unsigned feature)
{
    return (look.features & feature) != 0;
}

// A default-constructed QColor is invalid and selects the fallback. Black is a valid colour, so a
// row can ask for black and get it.
QColor orDefault(const QColor &colour, const QColor &fallback)
{
    return colour.isValid() ? colour : fallback;
}

// Everything below works in a 60 x 70 box.

void wings(QPainter &p, const Look &look)
{
    // Both wings go into one path, the right one mirrored about x = 30 (2 becomes 58, 14 becomes
    // 46). They meet at (30, 40), a point the head covers because draw() paints the wings first.
    QPainterPath wing;
    wing.moveTo(30, 40);
    wing.lineTo(2, 14);
    wing.lineTo(8, 30);
    wing.lineTo(2, 36);
    wing.lineTo(14, 42);
    wing.closeSubpath();
    wing.moveTo(30, 40);
    wing.lineTo(58, 14);
    wing.lineTo(52, 30);
    wing.lineTo(58, 36);
    wing.lineTo(46, 42);
    wing.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(orDefault(look.accent, QColor(70, 40, 40)));
    p.drawPath(wing);
}

// Hair that falls behind the head to the shoulders.
void longHair(QPainter &p, const Look &look)
{
    // The straight bottom edge at y = 60 is not meant to show: shoulders() paints afterwards, and
    // its cloth already starts near y = 54 at these sides. hairFringe() adds the front part once
    // the head is there.
    QPainterPath hair;
    hair.moveTo(16, 20);
    hair.cubicTo(14, 8, 46, 8, 44, 20);
    hair.cubicTo(48, 34, 50, 48, 48, 60);
    hair.lineTo(12, 60);
    hair.cubicTo(10, 48, 12, 34, 16, 20);
    hair.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(look.hair);
    p.drawPath(hair);
}

// Lays the cloth first, then exactly one neck or shoulder style: Robe wins over Plate, and a look
// with neither gets the bronze guards. Each way out leaves the outline pen at width 1, which
// hood(), taurenHorns() and ears() rely on because they set only a brush.
void shoulders(QPainter &p, const Look &look)
{
    QPainterPath path;
    // The outline runs down to y = 72, past the 70 of the box, so its bottom edge falls outside
    // the clip set in draw() and the body seems to continue below the frame.
    path.moveTo(2, 72);
    path.cubicTo(4, 54, 14, 50, 30, 50);
    path.cubicTo(46, 50, 56, 54, 58, 72);
    path.closeSubpath();
    QLinearGradient cloth(QPointF(0, 50), QPointF(0, 70));
    cloth.setColorAt(0, look.garment.lighter(130));
    cloth.setColorAt(1, look.garment.darker(200));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(cloth);
    p.drawPath(path);
    if (hasFeature(look, Robe)) {
        // A collar opening at the neck, trimmed in the accent colour.
        QPainterPath collar;
        collar.moveTo(20, 50);
        collar.lineTo(30, 64);
        collar.lineTo(40, 50);
        p.setPen(QPen(orDefault(look.accent, look.garment.lighter(160)), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(collar);
        p.setPen(QPen(kOutline, 1));
        return;
    }
    // One gradient serves both metal styles; only its two colour stops differ. Its span of y 48 to
    // 60 matches the height of the pauldrons and guards.
    QLinearGradient metal(QPointF(0, 48), QPointF(0, 60));
    if (hasFeature(look, Plate)) {
        // Domed pauldrons with a rolled rim.
        const QColor steel = orDefault(look.accent, QColor(200, 204, 214));
        metal.setColorAt(0, steel.lighter(130));
        metal.setColorAt(1, steel.darker(200));
        p.setBrush(metal);
        for (const int side : {-1, 1}) {
            QPainterPath pauldron;
            // side mirrors the shape about x = 30. For side = -1, x is 10, the inner corner lies
            // at 21 and the outer one at -1; for side = 1 they are 39 and 61. The outer corners
            // lie beyond the box and are cut off by the clip.
            const qreal x = 30 + side * 20;
            pauldron.moveTo(x - side * 11, 60);
            pauldron.cubicTo(x - side * 10, 50, x + side * 4, 47, x + side * 10, 53);
            pauldron.lineTo(x + side * 11, 61);
            pauldron.closeSubpath();
            p.drawPath(pauldron);
        }
        p.setPen(QPen(steel.darker(240), 1));
        p.drawLine(QPointF(11, 60), QPointF(20, 58));
        p.drawLine(QPointF(49, 60), QPointF(40, 58));
        p.setPen(QPen(kOutline, 1));
        return;
    }
    // The Orc's bronze shoulder guards.
    metal.setColorAt(0, QColor(220, 180, 110));
    metal.setColorAt(1, QColor(110, 70, 30));
    p.setBrush(metal);
    p.drawEllipse(QPointF(10, 56), 9, 6);
    p.drawEllipse(QPointF(50, 56), 9, 6);
}

// Goes over the shoulders but under the head, so that the face later covers its middle and only a
// rim of cloth stays visible around it. The outline is the pen shoulders() left behind.
void hood(QPainter &p, const Look &look)
{
    QPainterPath path;
    path.moveTo(10, 54);
    path.cubicTo(6, 30, 14, 8, 30, 8);
    path.cubicTo(46, 8, 54, 30, 50, 54);
    path.closeSubpath();
    p.setBrush(look.garment.darker(130));
    p.drawPath(path);
}

// The roots near x = 18 to 20 and 40 to 42 are tucked under the head, which is painted later. The
// bone colours are fixed and take nothing from the row.
void taurenHorns(QPainter &p)
{
    QPainterPath horns;
    horns.moveTo(18, 22);
    horns.cubicTo(8, 20, 4, 12, 6, 4);
    horns.cubicTo(10, 12, 14, 14, 20, 16);
    horns.closeSubpath();
    horns.moveTo(42, 22);
    horns.cubicTo(52, 20, 56, 12, 54, 4);
    horns.cubicTo(50, 12, 46, 14, 40, 16);
    horns.closeSubpath();
    QLinearGradient bone(QPointF(0, 4), QPointF(0, 22));
    bone.setColorAt(0, QColor(250, 240, 210));
    bone.setColorAt(1, QColor(160, 130, 90));
    p.setBrush(bone);
    p.drawPath(horns);
}

// Picks one kind, troll before elf. The last branch does not test WolfEars, so the caller must
// make sure that one of the three bits is set. Troll and elf ears follow the skin colour, while
// the pelt has its own grey.
void ears(QPainter &p, const Look &look)
{
    QPainterPath path;
    if (hasFeature(look, TrollEars)) {
        path.moveTo(17, 28);
        path.lineTo(2, 18);
        path.lineTo(17, 36);
        path.closeSubpath();
        path.moveTo(43, 28);
        path.lineTo(58, 18);
        path.lineTo(43, 36);
        path.closeSubpath();
        p.setBrush(look.skin);
    } else if (hasFeature(look, ElfEars)) {
        path.moveTo(19, 27);
        path.cubicTo(12, 22, 6, 14, 2, 6);
        path.cubicTo(8, 18, 14, 30, 19, 34);
        path.closeSubpath();
        path.moveTo(41, 27);
        path.cubicTo(48, 22, 54, 14, 58, 6);
        path.cubicTo(52, 18, 46, 30, 41, 34);
        path.closeSubpath();
        p.setBrush(look.skin.darker(110));
    } else {
        // A wolf pelt worn over the head.
        path.moveTo(16, 20);
        path.lineTo(16, 4);
        path.lineTo(26, 14);
        path.closeSubpath();
        path.moveTo(44, 20);
        path.lineTo(44, 4);
        path.lineTo(34, 14);
        path.closeSubpath();
        p.setBrush(QColor(120, 110, 100));
    }
    p.drawPath(path);
}

// Great ram horns curling out of the temples.
void demonHorns(QPainter &p)
{
    // Thick at the brow, sweeping back and up to a point.
    QPainterPath horns;
    // With side = 1, x is 35: the horn starts at (32, 15), sweeps to its tip at (55, -1) and comes
    // back to (43, 19). The tip lies just above the box. These horns are drawn after the head, so
    // their roots sit on the brow instead of behind it.
    for (const int side : {-1, 1}) {
        const qreal x = 30 + side * 5;
        horns.moveTo(x - side * 3, 15);
        horns.cubicTo(x + side * 2, 6, x + side * 12, 4, x + side * 20, -1);
        horns.cubicTo(x + side * 16, 6, x + side * 10, 12, x + side * 8, 19);
        horns.closeSubpath();
    }
    QLinearGradient bone(QPointF(0, 0), QPointF(0, 19));
    const QColor base(176, 160, 140);
    bone.setColorAt(0, base.lighter(150));
    bone.setColorAt(1, base.darker(150));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(bone);
    p.drawPath(horns);
}

// Strokes lines instead of filling an outline, with a pen 3 wide in the antler colour. That pen
// stays set on return, so draw() has to restore the outline before it calls head().
void antlers(QPainter &p, const Look &look)
{
    p.setPen(QPen(orDefault(look.accent, QColor(130, 100, 60)), 3, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const int side : {-1, 1}) {
        const qreal x = 30 + side * 7;
        QPainterPath branch;
        // One curve forms the main beam and each tine begins at a point on it, so the strokes join
        // without a gap. With side = 1 the beam runs from (37, 14) to (57, 1), and its first tine
        // rises from (42, 8) to (42, 0).
        branch.moveTo(x, 14);
        branch.cubicTo(x + side * 4, 6, x + side * 12, 4, x + side * 20, 1);
        branch.moveTo(x + side * 5, 8);
        branch.lineTo(x + side * 5, 0);
        branch.moveTo(x + side * 12, 4.5);
        branch.lineTo(x + side * 13, -2);
        branch.moveTo(x + side * 16, 2.8);
        branch.lineTo(x + side * 22, 8);
        p.drawPath(branch);
    }
}

// Expects the width-1 outline pen to be set already. The cases that change the pen put it back
// before returning; the brush is left as the last shape used it.
void head(QPainter &p, const Look &look)
{
    const QColor skin = look.skin;
    // The centre is up and to the left of the middle of the face, which makes the light appear to
    // come from there. Beyond the radius of 20 the gradient keeps its darker end colour.
    QRadialGradient face(QPointF(26, 26), 20);
    // The Orc's faces are modelled hard; the others more softly, so fair
    // skin stays warm instead of turning grey.
    const bool orcish = look.face == Face::Orc || look.face == Face::Snout;
    // lighter() multiplies the brightness and darker() divides it. A skin with brightness 180 runs
    // from 234 down to 100 on an orcish face, but only from about 201 down to 120 on the others.
    face.setColorAt(0, skin.lighter(orcish ? 130 : 112));
    face.setColorAt(1, skin.darker(orcish ? 180 : 150));
    p.setBrush(face);
    QPainterPath path;
    switch (look.face) {
    case Face::Snout:
        path.moveTo(17, 20);
        path.cubicTo(18, 10, 42, 10, 43, 20);
        path.cubicTo(45, 30, 42, 38, 40, 46);
        path.cubicTo(36, 52, 24, 52, 20, 46);
        path.cubicTo(18, 38, 15, 30, 17, 20);
        path.closeSubpath();
        p.drawPath(path);
        p.setBrush(skin.darker(140));
        p.drawEllipse(QPointF(30, 42), 8, 6);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(27, 42), 1.3, 1.6);
        p.drawEllipse(QPointF(33, 42), 1.3, 1.6);
        return;
    case Face::Orc:
        path.moveTo(18, 20);
        path.cubicTo(18, 10, 42, 10, 42, 20);
        path.cubicTo(43, 30, 44, 38, 38, 46);
        path.cubicTo(34, 50, 26, 50, 22, 46);
        path.cubicTo(16, 38, 17, 30, 18, 20);
        path.closeSubpath();
        p.drawPath(path);
        // Heavy jaw.
        p.setBrush(skin.darker(120));
        p.drawRoundedRect(QRectF(22, 38, 16, 9), 4, 4);
        return;
    case Face::Human:
        path.moveTo(19, 22);
        path.cubicTo(19, 10, 41, 10, 41, 22);
        path.cubicTo(42, 32, 40, 40, 35, 46);
        path.cubicTo(32, 49, 28, 49, 25, 46);
        path.cubicTo(20, 40, 18, 32, 19, 22);
        path.closeSubpath();
        p.drawPath(path);
        // Nose and mouth.
        p.setPen(QPen(skin.darker(170), 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 31), QPointF(29, 37));
        p.drawLine(QPointF(29, 37), QPointF(31, 37.5));
        p.drawLine(QPointF(27.5, 41.5), QPointF(32.5, 41.5));
        p.setPen(QPen(kOutline, 1));
        return;
    case Face::Skull:
        path.moveTo(18, 22);
        path.cubicTo(17, 8, 43, 8, 42, 22);
        path.cubicTo(42, 30, 40, 34, 38, 36);
        path.lineTo(37, 46);
        path.cubicTo(33, 49, 27, 49, 23, 46);
        path.lineTo(22, 36);
        path.cubicTo(20, 34, 18, 30, 18, 22);
        path.closeSubpath();
        p.drawPath(path);
        // Sockets, nose and teeth.
        p.setBrush(QColor(20, 16, 20));
        // The sockets are larger than the glow eyes() adds later: 4 x 4.2 around y = 29 against
        // 2.2 x 1.3 around y = 30. A dark ring therefore remains around each light.
        p.drawEllipse(QPointF(24.5, 29), 4, 4.2);
        p.drawEllipse(QPointF(35.5, 29), 4, 4.2);
        p.drawPolygon(QPolygonF({QPointF(30, 33), QPointF(28, 38), QPointF(32, 38)}));
        p.setPen(QPen(kOutline, 0.7));
        // Five strokes, at x = 25, 27.5, 30, 32.5 and 35. The step of 2.5 is exact in binary, so
        // the last one is reached reliably.
        for (qreal x = 25; x <= 35; x += 2.5)
            p.drawLine(QPointF(x, 41), QPointF(x, 46));
        p.drawLine(QPointF(24, 43.5), QPointF(36, 43.5));
        p.setPen(QPen(kOutline, 1));
        return;
    case Face::Insect:
        path.moveTo(14, 26);
        path.cubicTo(14, 8, 46, 8, 46, 26);
        path.cubicTo(46, 36, 40, 44, 30, 46);
        path.cubicTo(20, 44, 14, 36, 14, 26);
        path.closeSubpath();
        p.drawPath(path);
        // Ridges of the carapace.
        p.setPen(QPen(skin.darker(200), 1));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 20 degrees and spanning 140 gives the upper bow of each ellipse.
        for (const qreal y : {16.0, 21.0})
            p.drawArc(QRectF(18, y, 24, 12), 20 * 16, 140 * 16);
        p.setPen(QPen(kOutline, 1));
        return;
    case Face::Stone:
        path.moveTo(17, 16);
        path.lineTo(24, 11);
        path.lineTo(36, 11);
        path.lineTo(43, 16);
        path.lineTo(44, 32);
        path.lineTo(38, 46);
        path.lineTo(22, 46);
        path.lineTo(16, 32);
        path.closeSubpath();
        p.drawPath(path);
        p.setPen(QPen(skin.darker(190), 0.9));
        p.drawLine(QPointF(20, 24), QPointF(26, 20));
        p.drawLine(QPointF(34, 40), QPointF(40, 34));
        p.drawLine(QPointF(24, 42), QPointF(36, 42));
        p.setPen(QPen(kOutline, 1));
        return;
    case Face::Fish: {
        // Fins at the sides and on the crown, behind the head.
        QPainterPath fins;
        // The base points at x = 16 and 44 lie inside the head ellipse, which spans 13 to 47.
        // Painting the fins first hides these joins under the head.
        for (const int side : {-1, 1}) {
            fins.moveTo(30 + side * 14, 24);
            fins.lineTo(30 + side * 28, 14);
            fins.lineTo(30 + side * 24, 28);
            fins.lineTo(30 + side * 28, 40);
            fins.lineTo(30 + side * 14, 38);
            fins.closeSubpath();
        }
        fins.moveTo(22, 16);
        fins.lineTo(30, 2);
        fins.lineTo(38, 16);
        fins.closeSubpath();
        p.setBrush(skin.darker(140));
        p.drawPath(fins);
        // The fins replaced the brush, so the face gradient has to be set again before the head.
        p.setBrush(face);
        p.drawEllipse(QRectF(13, 12, 34, 37));
        // The wide mouth, with a row of small teeth.
        p.setBrush(QColor(70, 24, 24));
        // Starting at 180 degrees and spanning 180 fills the lower half of the ellipse, with its
        // flat edge at y = 37. The teeth hang from that edge, seven of them from x = 21 to 39.
        p.drawChord(QRectF(18, 30, 24, 14), 180 * 16, 180 * 16);
        p.setPen(QPen(QColor(250, 244, 226), 1));
        for (qreal x = 21; x <= 39; x += 3)
            p.drawLine(QPointF(x, 37), QPointF(x + 0.8, 39));
        p.setPen(QPen(kOutline, 1));
        return;
    }
    case Face::Machine: {
        // A riveted cab, its window lit from within, a saw blade below.
        QLinearGradient metal(QPointF(0, 10), QPointF(0, 48));
        metal.setColorAt(0, skin.lighter(140));
        metal.setColorAt(1, skin.darker(170));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(14, 8, 32, 36), 3, 3);
        // The window takes the eye colour here because eyes() returns without drawing for this
        // face.
        p.setBrush(orDefault(look.eyes, QColor(255, 200, 80)));
        p.drawRect(QRectF(19, 16, 22, 8));
        p.setPen(QPen(skin.darker(200), 0.8));
        p.drawLine(QPointF(30, 16), QPointF(30, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(skin.lighter(160));
        for (const QPointF &rivet :
             {QPointF(17, 11), QPointF(43, 11), QPointF(17, 41), QPointF(43, 41), QPointF(30, 30)})
            p.drawEllipse(rivet, 1.1, 1.1);
        QPainterPath blade;
        // 24 points, 15 degrees apart, alternate between radius 8 and 5.5, which makes 12 teeth.
        // Point 0 is (38, 46) and point 1 is about (35.3, 47.4). closeSubpath() joins point 23
        // back to point 0.
        for (int i = 0; i < 24; ++i) {
            const qreal r = i % 2 ? 5.5 : 8;
            const qreal a = i * M_PI / 12;
            const QPointF point(30 + r * std::cos(a), 46 + r * std::sin(a));
            if (i == 0)
                blade.moveTo(point);
            else
                blade.lineTo(point);
        }
        blade.closeSubpath();
        p.setPen(QPen(kOutline, 0.7));
        p.setBrush(orDefault(look.accent, QColor(190, 190, 180)));
        p.drawPath(blade);
        p.setBrush(skin.darker(150));
        p.drawEllipse(QPointF(30, 46), 2, 2);
        p.setPen(QPen(kOutline, 1));
        return;
    }
    // These two have no head: draw() sends them to wisp() and airship() instead. The cases keep
    // the switch complete for every Face.
    case Face::Wisp:
    case Face::Airship:
        return;
    }
}

void shortHair(QPainter &p, const Look &look)
{
    QPainterPath hair;
    hair.moveTo(18, 24);
    hair.cubicTo(16, 6, 44, 6, 42, 24);
    hair.cubicTo(40, 18, 36, 15, 30, 16);
    hair.cubicTo(24, 15, 20, 18, 18, 24);
    hair.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(look.hair);
    p.drawPath(hair);
}

// A fringe of long hair over the brow, framing the face.
void hairFringe(QPainter &p, const Look &look)
{
    // Same idea as the cap in shortHair(), but the sides reach down to y = 30, where they run into
    // the hair longHair() placed behind the head.
    QPainterPath hair;
    hair.moveTo(17, 30);
    hair.cubicTo(14, 8, 46, 8, 43, 30);
    hair.cubicTo(41, 20, 36, 16, 30, 17);
    hair.cubicTo(24, 16, 19, 20, 17, 30);
    hair.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(look.hair);
    p.drawPath(hair);
}

// Draws both helms; horned adds the side horns and the spike on the crown. The crest comes first
// so that the dome covers its base at y = 10, and the horns come last so that their roots lie on
// the metal.
void helmet(QPainter &p, const Look &look, bool horned)
{
    const QColor steel = orDefault(look.accent, QColor(180, 186, 196));
    QLinearGradient shine(QPointF(0, 6), QPointF(0, 26));
    shine.setColorAt(0, steel.lighter(140));
    shine.setColorAt(1, steel.darker(170));
    if (hasFeature(look, Crest)) {
        QPainterPath crest;
        crest.moveTo(27, 10);
        crest.cubicTo(26, 0, 40, -2, 46, 6);
        crest.cubicTo(40, 4, 36, 6, 33, 10);
        crest.closeSubpath();
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(orDefault(look.hair, QColor(200, 30, 30)));
        p.drawPath(crest);
    }
    QPainterPath dome;
    dome.moveTo(16, 26);
    dome.cubicTo(14, 4, 46, 4, 44, 26);
    // The lower edge arches up to about y = 22 over the brow, which leaves the eyes at y = 30
    // free. The nose guard, from x = 29 to 31.4, passes between them.
    dome.lineTo(40, 24);
    dome.cubicTo(36, 21, 24, 21, 20, 24);
    dome.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(shine);
    p.drawPath(dome);
    // Nose guard.
    p.drawRect(QRectF(29, 20, 2.4, 12));
    if (horned) {
        QPainterPath horns;
        for (const int side : {-1, 1}) {
            const qreal x = 30 + side * 12;
            horns.moveTo(x, 16);
            horns.cubicTo(x + side * 8, 12, x + side * 12, 6, x + side * 12, -2);
            horns.cubicTo(x + side * 6, 6, x + side * 3, 8, x - side * 2, 10);
            horns.closeSubpath();
        }
        // A spike on the crown.
        horns.moveTo(27, 9);
        horns.lineTo(30, -2);
        horns.lineTo(33, 9);
        horns.closeSubpath();
        p.setBrush(steel.darker(130));
        p.drawPath(horns);
    }
}

// Tries the cases in order, and the first that fits ends the work: no eyes, fish eyes, blindfold,
// plain human eyes, then glowing ones. draw() calls this for every look, so the faces without eyes
// have to be turned away here.
void eyes(QPainter &p, const Look &look)
{
    // A machine's window and an airship stand for their eyes.
    if (look.face == Face::Wisp || look.face == Face::Machine || look.face == Face::Airship)
        return;
    if (look.face == Face::Fish) {
        // Large round eyes, set high.
        p.setPen(QPen(kOutline, 0.6));
        p.setBrush(orDefault(look.eyes, QColor(255, 220, 80)));
        p.drawEllipse(QPointF(23, 24), 3.6, 3.6);
        p.drawEllipse(QPointF(37, 24), 3.6, 3.6);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(23.5, 24.5), 1.5, 1.8);
        p.drawEllipse(QPointF(36.5, 24.5), 1.5, 1.8);
        return;
    }
    const bool human = look.face == Face::Human;
    // The brows of a bearded human take a darker shade of the hair; all other brows use the
    // outline colour. They slope down towards the nose, and a skull has none.
    p.setPen(QPen(hasFeature(look, Beard) && human ? look.hair.darker(140) : kOutline, 2,
                  Qt::SolidLine, Qt::RoundCap));
    if (look.face != Face::Skull) {
        p.drawLine(QPointF(21, 25), QPointF(28, 28));
        p.drawLine(QPointF(39, 25), QPointF(32, 28));
    }
    if (hasFeature(look, Blindfold)) {
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(QColor(40, 30, 40));
        // The cloth spans y 26 to 32, just where the eyes would be, so nothing further is drawn.
        // tattoos() runs after this and can still lay its glow on top.
        p.drawRect(QRectF(17, 26, 26, 6));
        return;
    }
    p.setPen(Qt::NoPen);
    // Only a human without an eye colour gets these. A human whose row names one falls through to
    // the glowing eyes below, like the other faces.
    if (human && !look.eyes.isValid()) {
        // Plain eyes: white with a dark iris.
        p.setBrush(QColor(246, 242, 232));
        p.drawEllipse(QPointF(24.5, 30), 2.6, 1.5);
        p.drawEllipse(QPointF(35.5, 30), 2.6, 1.5);
        p.setBrush(QColor(50, 60, 90));
        p.drawEllipse(QPointF(25, 30), 1.2, 1.3);
        p.drawEllipse(QPointF(35, 30), 1.2, 1.3);
        return;
    }
    // The row's colour comes first, then pale blue for ghostly looks, then yellow. Humans without
    // an eye colour have already returned, so the two defaults serve the other faces.
    const QColor glow = orDefault(look.eyes, hasFeature(look, Ghostly) ? QColor(160, 240, 255)
                                                                       : QColor(255, 210, 60));
    p.setBrush(glow);
    if (look.face == Face::Insect) {
        // Clusters of small eyes.
        for (const qreal x : {22.0, 38.0}) {
            p.drawEllipse(QPointF(x, 28), 2.4, 2.0);
            p.drawEllipse(QPointF(x + (x < 30 ? 4 : -4), 24), 1.5, 1.3);
        }
        return;
    }
    p.drawEllipse(QPointF(24.5, 30), 2.2, 1.3);
    p.drawEllipse(QPointF(35.5, 30), 2.2, 1.3);
}

// The points aim upwards, from the jaw at y = 44 to y = 35, whereas fangs() hang down from y = 41
// to 46.
void tusks(QPainter &p)
{
    QPainterPath path;
    path.moveTo(24, 44);
    path.cubicTo(22, 40, 22, 37, 23, 35);
    path.lineTo(26, 43);
    path.closeSubpath();
    path.moveTo(36, 44);
    path.cubicTo(38, 40, 38, 37, 37, 35);
    path.lineTo(34, 43);
    path.closeSubpath();
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(QColor(250, 240, 214));
    p.drawPath(path);
}

void fangs(QPainter &p)
{
    QPainterPath path;
    for (const qreal x : {26.5, 33.5}) {
        path.moveTo(x - 1.4, 41);
        path.lineTo(x, 46);
        path.lineTo(x + 1.4, 41);
        path.closeSubpath();
    }
    p.setPen(QPen(kOutline, 0.5));
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(path);
}

void mandibles(QPainter &p, const Look &look)
{
    QPainterPath path;
    for (const int side : {-1, 1}) {
        // x is 24 or 36. Each jaw bows outwards and then hooks back towards the middle, ending at
        // y = 56, below the chin.
        const qreal x = 30 + side * 6;
        path.moveTo(x, 40);
        path.cubicTo(x + side * 8, 42, x + side * 8, 52, x + side * 1, 56);
        path.cubicTo(x + side * 4, 50, x + side * 2, 46, x - side * 2, 44);
        path.closeSubpath();
    }
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(orDefault(look.accent, QColor(160, 150, 90)));
    p.drawPath(path);
}

void beard(QPainter &p, const Look &look)
{
    QPainterPath path;
    path.moveTo(21, 42);
    path.cubicTo(22, 56, 28, 62, 30, 64);
    path.cubicTo(32, 62, 38, 56, 39, 42);
    path.cubicTo(34, 48, 26, 48, 21, 42);
    path.closeSubpath();
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(orDefault(look.hair, QColor(226, 222, 214)));
    p.drawPath(path);
    // Only the human face has its mouth line at y = 41.5, which the moustache is placed to cover.
    // It is a shade darker than the beard so that the two stay distinct.
    if (look.face == Face::Human) {
        // A moustache over the mouth.
        QPainterPath moustache;
        moustache.moveTo(30, 38.5);
        moustache.cubicTo(26, 37, 22, 40, 21, 44);
        moustache.cubicTo(25, 41, 28, 41, 30, 41);
        moustache.cubicTo(32, 41, 35, 41, 39, 44);
        moustache.cubicTo(38, 40, 34, 37, 30, 38.5);
        moustache.closeSubpath();
        p.setBrush(orDefault(look.hair, QColor(226, 222, 214)).darker(115));
        p.drawPath(moustache);
    }
}

// The strap at y = 19 to 22 and the lenses around y = 20.5 sit on the forehead, so the eyes at y =
// 30 remain visible below them.
void goggles(QPainter &p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(16, 19, 28, 3));
    QRadialGradient lens(QPointF(24, 20), 4);
    lens.setColorAt(0, QColor(220, 240, 255));
    lens.setColorAt(1, QColor(80, 120, 150));
    p.setBrush(lens);
    p.drawEllipse(QPointF(24.5, 20.5), 3.6, 3.2);
    p.drawEllipse(QPointF(35.5, 20.5), 3.6, 3.2);
}

void crescent(QPainter &p, const Look &look)
{
    QPainterPath moon;
    moon.addEllipse(QPointF(30, 18), 4.6, 4.6);
    QPainterPath bite;
    bite.addEllipse(QPointF(30, 15), 4, 4);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(orDefault(look.accent, QColor(230, 230, 250)));
    // Cutting a circle of radius 4, set 3 units higher, out of the disc of radius 4.6 leaves a
    // sickle that opens upwards. At x = 30 only y 19 to 22.6 remains.
    p.drawPath(moon.subtracted(bite));
    // The band holding it.
    p.setPen(QPen(orDefault(look.accent, QColor(230, 230, 250)), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(18, 17, 24, 14), 20 * 16, 140 * 16);
}

// Covers y 32 to 50. draw() calls it after the beard, so the mask hides the moustache and the
// upper beard while the tip of the beard, down to y = 64, hangs out below.
void faceMask(QPainter &p, const Look &look)
{
    QPainterPath mask;
    mask.moveTo(19, 34);
    mask.cubicTo(24, 32, 36, 32, 41, 34);
    mask.cubicTo(41, 42, 36, 49, 30, 50);
    mask.cubicTo(24, 49, 19, 42, 19, 34);
    mask.closeSubpath();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(orDefault(look.accent, look.garment.darker(150)));
    p.drawPath(mask);
}

void stitches(QPainter &p)
{
    p.setPen(QPen(QColor(40, 30, 20), 0.9));
    p.drawLine(QPointF(20, 20), QPointF(34, 38));
    for (int i = 0; i < 5; ++i) {
        // The seam falls 18 units over 14 across, and each step of 2.8 by 3.6 keeps that slope, so
        // the cross stitches stay on the seam from (21.5, 22) to (32.7, 36.4).
        const QPointF c(21.5 + i * 2.8, 22 + i * 3.6);
        p.drawLine(c + QPointF(-1.6, 1.2), c + QPointF(1.6, -1.2));
    }
}

void tattoos(QPainter &p, const Look &look)
{
    p.setPen(QPen(orDefault(look.accent, QColor(120, 255, 140)), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const int side : {-1, 1}) {
        QPainterPath line;
        line.moveTo(30 + side * 4, 33);
        line.cubicTo(30 + side * 9, 36, 30 + side * 10, 40, 30 + side * 7, 45);
        line.moveTo(30 + side * 2, 20);
        line.cubicTo(30 + side * 6, 16, 30 + side * 9, 18, 30 + side * 10, 22);
        p.drawPath(line);
    }
    // The glow of the eyes behind the blindfold.
    p.setPen(Qt::NoPen);
    QColor glow = orDefault(look.accent, QColor(120, 255, 140));
    // The glow is slightly see-through, so what eyes() painted beneath it still shows faintly.
    // This is why tattoos() has to run after eyes().
    glow.setAlpha(200);
    p.setBrush(glow);
    p.drawEllipse(QPointF(24.5, 29), 2.4, 1.2);
    p.drawEllipse(QPointF(35.5, 29), 2.4, 1.2);
}

// The wisp: a glowing ball of light trailing sparks.
void wisp(QPainter &p, const Look &look)
{
    const QColor light = orDefault(look.accent, QColor(150, 220, 255));
    QRadialGradient g(QPointF(30, 34), 24);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.25, light.lighter(130));
    g.setColorAt(0.6, QColor(light.red(), light.green(), light.blue(), 110));
    // The last stop is fully transparent and falls exactly on the edge of the ellipse, both at
    // radius 24. The ball fades into the backdrop without a visible rim.
    g.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(30, 34), 24, 24);
    p.setBrush(QColor(255, 255, 255, 220));
    for (const QPointF &spark : {QPointF(14, 54), QPointF(20, 60), QPointF(44, 56), QPointF(40, 14),
                                 QPointF(50, 24), QPointF(10, 22)})
        p.drawEllipse(spark, 1.2, 1.2);
}

// The airship: a striped balloon over its gondola, with a tail fin.
void airship(QPainter &p, const Look &look)
{
    // The balloon sits left of the middle, x 4 to 52, to leave room for the fin, which reaches 58.
    // The fin is painted first so that the balloon hides its inner edge at x = 48.
    const QRectF envelope(4, 8, 48, 30);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(look.garment.darker(130));
    p.drawPolygon(QPolygonF({QPointF(48, 16), QPointF(58, 8), QPointF(58, 38), QPointF(48, 30)}));
    QLinearGradient cloth(envelope.topLeft(), envelope.bottomLeft());
    cloth.setColorAt(0, look.skin.lighter(130));
    cloth.setColorAt(1, look.skin.darker(170));
    p.setBrush(cloth);
    p.drawEllipse(envelope);
    // A band round its middle, in the accent colour.
    QPainterPath shape;
    shape.addEllipse(envelope);
    QPainterPath band;
    band.addRect(QRectF(0, 20, 60, 6));
    p.setBrush(orDefault(look.accent, QColor(170, 40, 30)));
    // Intersecting with the ellipse makes the ends of the band follow the curve of the balloon. A
    // plain rectangle would stick out on both sides.
    p.drawPath(shape.intersected(band));
    // Ropes down to the gondola.
    p.setPen(QPen(kOutline, 0.8));
    // The ropes start just inside the balloon's lower edge and end at y = 50, one unit below the
    // top of the gondola, which is painted afterwards and hides their ends.
    p.drawLine(QPointF(18, 36), QPointF(22, 50));
    p.drawLine(QPointF(38, 36), QPointF(34, 50));
    p.setBrush(look.garment);
    p.drawRoundedRect(QRectF(18, 49, 20, 9), 2, 2);
    p.setBrush(QColor(255, 220, 140));
    p.drawRect(QRectF(22, 51, 3, 3));
    p.drawRect(QRectF(31, 51, 3, 3));
}

} // namespace

bool Portraits::has(const QString &name)
{
    // The qualifier is needed: a plain has(name) would find this function itself and recurse
    // without end.
    return PortraitLooks::has(name);
}

void Portraits::draw(QPainter &painter, const QRectF &rect, const QString &name, const char *raceId)
{
    const Look &look = lookFor(name, raceId);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Frame and backdrop.
    QRadialGradient back(rect.center() - QPointF(0, rect.height() * 0.15), rect.width() * 0.9);
    // The bright spot lies above the middle, behind the head. For a 60 x 70 rectangle at the
    // origin it is at (30, 24.5), with a radius of 54.
    back.setColorAt(0, look.backdrop.lighter(170));
    back.setColorAt(1, look.backdrop.darker(250));
    painter.setPen(QPen(QColor(20, 12, 6), 1));
    painter.setBrush(back);
    // The inset of 0.5 keeps the one-unit pen wholly inside rect.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // Set before the transform, so the margin of 2 is in the caller's units. It cuts off whatever
    // leaves the box, such as horn tips at y = -2, and replaces any clip the caller had until
    // restore() brings that back.
    painter.setClipRect(rect.adjusted(2, 2, -2, -2));

    // The move has to come before the scaling, or the offset would be scaled too. For a 120 x 140
    // rectangle at (10, 20), the box point (30, 70) lands at (70, 160). The two axes scale
    // separately, so other proportions stretch the portrait.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 60.0, rect.height() / 70.0);
    QPainter &p = painter;

    // A wisp or airship replaces only the body parts in this block. The feature tests after it
    // still run, so bits set in such a row are drawn on top of it.
    if (look.face == Face::Wisp) {
        wisp(p, look);
    } else if (look.face == Face::Airship) {
        airship(p, look);
    } else {
        if (hasFeature(look, Wings))
            wings(p, look);
        if (hasFeature(look, LongHair))
            longHair(p, look);
        shoulders(p, look);
        if (hasFeature(look, Hood))
            hood(p, look);
        if (hasFeature(look, Horns))
            taurenHorns(p);
        if (hasFeature(look, TrollEars | ElfEars | WolfEars))
            ears(p, look);
        if (hasFeature(look, Antlers))
            antlers(p, look);
        // The parts before this leave different pens behind, antlers() a thick coloured one, and
        // head() needs the outline.
        p.setPen(QPen(kOutline, 1));
        head(p, look);
        if (hasFeature(look, DemonHorns))
            demonHorns(p);
        // demonHorns() leaves a thinner pen, and the mohawk and topknot below set only a brush.
        p.setPen(QPen(kOutline, 1));
    }

    if (hasFeature(look, Mohawk)) {
        QPainterPath hair;
        hair.moveTo(26, 14);
        hair.cubicTo(24, 2, 36, 0, 40, 4);
        hair.cubicTo(34, 6, 34, 10, 34, 14);
        hair.closeSubpath();
        p.setBrush(QColor(200, 60, 40));
        p.drawPath(hair);
    }
    if (hasFeature(look, Topknot)) {
        p.setBrush(QColor(30, 24, 20));
        p.drawEllipse(QPointF(30, 9), 4, 4);
        p.drawRect(QRectF(28.5, 1, 3, 6));
    }
    if (hasFeature(look, ShortHair))
        shortHair(p, look);
    // The fringe would show through the opening of a hood or round helm, so it is left out for
    // those.
    if (hasFeature(look, LongHair) && !hasFeature(look, Hood | Helmet))
        hairFringe(p, look);
    if (hasFeature(look, Helmet | HornedHelm))
        helmet(p, look, hasFeature(look, HornedHelm));
    if (hasFeature(look, Goggles))
        goggles(p);
    if (hasFeature(look, Crescent))
        crescent(p, look);

    // Comes after hair and headgear so that these cannot cover the eyes.
    eyes(p, look);
    if (hasFeature(look, Tattoos))
        tattoos(p, look);

    if (hasFeature(look, Tusks))
        tusks(p);
    if (hasFeature(look, Fangs))
        fangs(p);
    if (hasFeature(look, Mandibles))
        mandibles(p, look);
    if (hasFeature(look, Stitches))
        stitches(p);

    if (hasFeature(look, Headband)) {
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(QColor(190, 30, 24));
        p.drawRect(QRectF(18, 18, 24, 4));
        QPainterPath tail;
        tail.moveTo(42, 19);
        tail.lineTo(52, 26);
        tail.lineTo(50, 29);
        tail.lineTo(42, 22);
        tail.closeSubpath();
        p.drawPath(tail);
    }
    if (hasFeature(look, WarPaint)) {
        p.setPen(QPen(QColor(240, 240, 230, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
        // The stripes lean inwards as they go down, from x = 22 to 24 and from 38 to 36. The paint
        // is slightly transparent and lets the skin through.
        for (const qreal x : {22.0, 38.0})
            p.drawLine(QPointF(x, 32), QPointF(x + (x < 30 ? 2 : -2), 38));
        p.drawLine(QPointF(30, 20), QPointF(30, 26));
    }
    if (hasFeature(look, Beard))
        beard(p, look);
    if (hasFeature(look, FaceMask))
        faceMask(p, look);
    if (hasFeature(look, NoseRing)) {
        p.setPen(QPen(QColor(240, 200, 90), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(30, 47), 3, 2.6);
    }
    if (hasFeature(look, Spikes)) {
        p.setPen(QPen(kOutline, 0.6));
        p.setBrush(QColor(230, 220, 200));
        // The bases at y = 52 rest on the shoulders, and the tips lean outwards, to x = 8 and 52.
        for (const qreal x : {10.0, 50.0}) {
            QPainterPath spike;
            spike.moveTo(x - 3, 52);
            spike.lineTo(x + (x < 30 ? -2 : 2), 41);
            spike.lineTo(x + 3, 52);
            spike.closeSubpath();
            p.drawPath(spike);
        }
    }

    // A thin veil, 60 of 255 in opacity, over the entire box. It has to come after every feature
    // to tint them all, and before the rim so that the bronze keeps its colour.
    if (hasFeature(look, Ghostly)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 230, 255, 60));
        p.drawRect(QRectF(0, 0, 60, 70));
    }
    // Drops the clip and the scaling together, since the rim is drawn in the caller's units and
    // lies outside the clipped area.
    painter.restore();

    // Bronze rim over everything.
    painter.save();
    // restore() also took back the antialiasing hint, so it is set again.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 150, 70), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Centred 1.25 inside rect, the 1.5 wide pen covers 0.5 to 2 units from the edge and so ends
    // exactly where the clipped picture begins.
    painter.drawRoundedRect(rect.adjusted(1.25, 1.25, -1.25, -1.25), 4, 4);
    painter.restore();
}
