#include "Sketches.h"

#include "Noise.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Draws a path the way a pencil would: several loose passes, slightly off.
void pencil(QPainter &p, const QPainterPath &path, Noise &noise, qreal weight = 1.0)
{
    for (int pass = 0; pass < 3; ++pass) {
        p.save();
        p.translate(noise.range(-0.9, 0.9), noise.range(-0.9, 0.9));
        p.setPen(QPen(QColor(40, 38, 36, int(noise.range(90, 160))), weight * noise.range(0.6, 1.2),
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    }
}

// Diagonal hatching inside a shape, for shadows.
void hatch(QPainter &p, const QPainterPath &shape, Noise &noise, qreal spacing, int alpha)
{
    p.save();
    p.setClipPath(shape);
    const QRectF r = shape.boundingRect();
    p.setPen(QPen(QColor(50, 48, 46, alpha), 0.7));
    for (qreal d = -r.height(); d < r.width(); d += spacing) {
        const qreal j = noise.range(-0.8, 0.8);
        p.drawLine(QPointF(r.left() + d + j, r.bottom()),
                   QPointF(r.left() + d + r.height() + j, r.top()));
    }
    p.restore();
}

// Hatching the other way, for the darkest places.
void hatchAcross(QPainter &p, const QPainterPath &shape, Noise &noise, qreal spacing, int alpha)
{
    p.save();
    p.setClipPath(shape);
    const QRectF r = shape.boundingRect();
    p.setPen(QPen(QColor(40, 38, 36, alpha), 0.7));
    for (qreal d = 0; d < r.width() + r.height(); d += spacing) {
        const qreal j = noise.range(-0.8, 0.8);
        p.drawLine(QPointF(r.left() + d + j, r.top()),
                   QPointF(r.left() + d - r.height() + j, r.bottom()));
    }
    p.restore();
}

// A figure is its contour lines, light shading and deep shading.
struct Figure
{
    QPainterPath lines;
    QPainterPath shade;
    QPainterPath deep;
};

Figure undeadFigure()
{
    // A hooded lich in a torn robe, a skull under the hood, a skull staff.
    Figure f;
    QPainterPath &l = f.lines;
    // Robe, widening to a ragged hem.
    l.moveTo(104, 44);
    l.cubicTo(86, 48, 74, 80, 76, 110);
    l.cubicTo(66, 150, 58, 210, 46, 276);
    l.lineTo(60, 268);
    l.lineTo(70, 280);
    l.lineTo(84, 270);
    l.lineTo(98, 282);
    l.lineTo(112, 270);
    l.lineTo(126, 280);
    l.lineTo(140, 268);
    l.lineTo(154, 278);
    l.cubicTo(146, 210, 138, 150, 132, 110);
    l.cubicTo(134, 80, 122, 48, 104, 44);
    // Hood opening and the skull inside.
    l.moveTo(88, 104);
    l.cubicTo(86, 76, 122, 76, 120, 104);
    l.moveTo(92, 96);
    l.cubicTo(92, 80, 116, 80, 116, 96);
    l.cubicTo(116, 106, 112, 110, 110, 114);
    l.lineTo(98, 114);
    l.cubicTo(96, 110, 92, 106, 92, 96);
    l.moveTo(100, 114);
    l.lineTo(100, 118);
    l.moveTo(104, 114);
    l.lineTo(104, 119);
    l.moveTo(108, 114);
    l.lineTo(108, 118);
    // Robe folds.
    l.moveTo(96, 130);
    l.cubicTo(92, 180, 86, 230, 84, 270);
    l.moveTo(112, 132);
    l.cubicTo(116, 180, 118, 230, 124, 276);
    l.moveTo(104, 140);
    l.cubicTo(104, 190, 102, 240, 98, 280);
    // Sleeves and bony hands on the staff.
    l.moveTo(80, 130);
    l.cubicTo(100, 150, 130, 150, 148, 140);
    l.moveTo(84, 146);
    l.cubicTo(104, 164, 130, 160, 146, 152);
    l.addEllipse(QPointF(152, 146), 5, 7);
    // The staff with a horned skull on top.
    l.moveTo(156, 60);
    l.cubicTo(160, 110, 154, 190, 160, 284);
    l.moveTo(150, 60);
    l.cubicTo(146, 44, 166, 36, 166, 52);
    l.cubicTo(166, 62, 150, 66, 150, 60);
    l.moveTo(148, 48);
    l.cubicTo(140, 40, 138, 30, 142, 24);
    l.moveTo(166, 46);
    l.cubicTo(174, 38, 174, 28, 170, 22);
    // Shadows: the hood's hollow and the robe's right side.
    f.deep.moveTo(88, 104);
    f.deep.cubicTo(86, 76, 122, 76, 120, 104);
    f.deep.cubicTo(116, 96, 116, 84, 104, 84);
    f.deep.cubicTo(92, 84, 92, 96, 88, 104);
    f.deep.addEllipse(QPointF(99, 96), 3.5, 4);
    f.deep.addEllipse(QPointF(109, 96), 3.5, 4);
    f.shade.moveTo(112, 50);
    f.shade.cubicTo(128, 60, 134, 86, 132, 110);
    f.shade.cubicTo(138, 150, 146, 210, 154, 278);
    f.shade.lineTo(124, 278);
    f.shade.cubicTo(118, 220, 116, 170, 112, 132);
    f.shade.closeSubpath();
    return f;
}

Figure humanFigure()
{
    // A knight in a plumed helm, with a tall shield and a raised sword.
    Figure f;
    QPainterPath &l = f.lines;
    // Helm with a visor slit and a plume.
    l.moveTo(88, 100);
    l.cubicTo(86, 66, 126, 66, 124, 100);
    l.lineTo(122, 114);
    l.lineTo(90, 114);
    l.closeSubpath();
    l.moveTo(90, 92);
    l.lineTo(122, 92);
    l.moveTo(106, 92);
    l.lineTo(106, 112);
    l.moveTo(104, 70);
    l.cubicTo(108, 48, 130, 40, 146, 52);
    l.cubicTo(132, 50, 118, 58, 112, 72);
    // Pauldrons and breastplate.
    l.moveTo(72, 134);
    l.cubicTo(74, 118, 92, 116, 98, 124);
    l.moveTo(114, 124);
    l.cubicTo(122, 116, 140, 118, 142, 134);
    l.moveTo(78, 132);
    l.cubicTo(80, 170, 84, 190, 86, 200);
    l.lineTo(128, 200);
    l.cubicTo(132, 180, 136, 160, 136, 132);
    l.moveTo(90, 150);
    l.cubicTo(100, 158, 116, 158, 124, 150);
    l.moveTo(107, 124);
    l.lineTo(107, 196);
    // Belt, tassets and legs.
    l.moveTo(84, 200);
    l.lineTo(130, 200);
    l.lineTo(132, 210);
    l.lineTo(82, 210);
    l.closeSubpath();
    l.moveTo(88, 210);
    l.lineTo(86, 282);
    l.moveTo(102, 210);
    l.lineTo(100, 282);
    l.moveTo(112, 210);
    l.lineTo(114, 282);
    l.moveTo(126, 210);
    l.lineTo(130, 282);
    // Cape behind.
    l.moveTo(138, 136);
    l.cubicTo(150, 180, 156, 230, 164, 280);
    // Shield with a cross.
    l.moveTo(38, 138);
    l.lineTo(84, 138);
    l.lineTo(84, 214);
    l.cubicTo(76, 240, 46, 240, 38, 214);
    l.closeSubpath();
    l.moveTo(61, 146);
    l.lineTo(61, 228);
    l.moveTo(44, 172);
    l.lineTo(78, 172);
    // Sword raised from the right hand.
    l.moveTo(140, 140);
    l.lineTo(176, 36);
    l.moveTo(146, 142);
    l.lineTo(181, 38);
    l.moveTo(176, 36);
    l.lineTo(181, 28);
    l.lineTo(181, 38);
    l.moveTo(132, 118);
    l.lineTo(154, 128);
    f.deep.moveTo(90, 92);
    f.deep.lineTo(122, 92);
    f.deep.lineTo(122, 98);
    f.deep.lineTo(90, 98);
    f.deep.closeSubpath();
    f.shade.moveTo(38, 138);
    f.shade.lineTo(61, 138);
    f.shade.lineTo(61, 236);
    f.shade.cubicTo(50, 234, 42, 226, 38, 214);
    f.shade.closeSubpath();
    f.shade.moveTo(107, 124);
    f.shade.lineTo(136, 132);
    f.shade.cubicTo(136, 160, 132, 180, 128, 200);
    f.shade.lineTo(107, 200);
    f.shade.closeSubpath();
    f.shade.moveTo(112, 210);
    f.shade.lineTo(126, 210);
    f.shade.lineTo(130, 282);
    f.shade.lineTo(114, 282);
    f.shade.closeSubpath();
    return f;
}

Figure nightElfFigure()
{
    // A huntress with long ears and flowing hair, drawing a tall bow.
    Figure f;
    QPainterPath &l = f.lines;
    // Face and long ears.
    l.moveTo(94, 92);
    l.cubicTo(94, 70, 118, 70, 118, 92);
    l.cubicTo(118, 108, 110, 116, 106, 116);
    l.cubicTo(100, 116, 94, 108, 94, 92);
    l.moveTo(95, 90);
    l.lineTo(62, 70);
    l.lineTo(94, 100);
    l.moveTo(117, 90);
    l.lineTo(150, 70);
    l.lineTo(118, 100);
    l.moveTo(100, 96);
    l.lineTo(104, 95);
    l.moveTo(109, 95);
    l.lineTo(113, 96);
    // Hair flowing down the back.
    l.moveTo(98, 74);
    l.cubicTo(80, 92, 78, 140, 64, 184);
    l.moveTo(112, 74);
    l.cubicTo(96, 100, 88, 140, 76, 190);
    // Body in leaf armour, a long skirt.
    l.moveTo(86, 130);
    l.cubicTo(96, 120, 118, 120, 126, 130);
    l.lineTo(122, 176);
    l.cubicTo(116, 184, 96, 184, 90, 176);
    l.closeSubpath();
    l.moveTo(96, 142);
    l.cubicTo(104, 150, 112, 150, 118, 142);
    l.moveTo(90, 176);
    l.cubicTo(82, 220, 76, 250, 70, 282);
    l.moveTo(122, 176);
    l.cubicTo(128, 220, 134, 250, 142, 282);
    l.moveTo(106, 186);
    l.lineTo(104, 282);
    // Arms: one holds the bow, one draws the string.
    l.moveTo(124, 134);
    l.lineTo(166, 138);
    l.moveTo(88, 134);
    l.lineTo(120, 146);
    // The bow and its drawn string, and the arrow.
    l.moveTo(166, 48);
    l.cubicTo(192, 100, 192, 180, 166, 230);
    l.moveTo(166, 48);
    l.lineTo(120, 146);
    l.lineTo(166, 230);
    l.moveTo(116, 146);
    l.lineTo(186, 138);
    l.moveTo(186, 138);
    l.lineTo(180, 134);
    l.moveTo(186, 138);
    l.lineTo(181, 143);
    f.deep.moveTo(98, 74);
    f.deep.cubicTo(80, 92, 78, 140, 64, 184);
    f.deep.lineTo(76, 190);
    f.deep.cubicTo(88, 140, 96, 100, 112, 74);
    f.deep.closeSubpath();
    f.shade.moveTo(106, 124);
    f.shade.cubicTo(118, 122, 124, 126, 126, 130);
    f.shade.lineTo(122, 176);
    f.shade.cubicTo(128, 220, 134, 250, 142, 282);
    f.shade.lineTo(104, 282);
    f.shade.closeSubpath();
    return f;
}

} // namespace

QImage Sketches::sketch(Race race, int height)
{
    QImage image = Paint::canvas(206, height, QColor(226, 220, 206));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Noise noise(41 + std::uint32_t(race));

    // Paper with a soft warm light from the top.
    QLinearGradient paper(QPointF(0, 0), QPointF(0, height));
    paper.setColorAt(0, QColor(236, 230, 216));
    paper.setColorAt(1, QColor(208, 200, 184));
    p.fillRect(image.rect(), paper);

    // Loose construction lines behind the figure.
    p.setPen(QPen(QColor(60, 56, 50, 40), 0.6));
    for (int i = 0; i < 14; ++i) {
        const QPointF a(noise.range(10, 196), noise.range(10, height - 10.0));
        const qreal angle = noise.range(0, 3.14);
        const qreal len = noise.range(20, 70);
        p.drawLine(a, a + QPointF(std::cos(angle), std::sin(angle)) * len);
    }

    const Figure figure = race == Race::Undead  ? undeadFigure()
                          : race == Race::Human ? humanFigure()
                                                : nightElfFigure();
    p.save();
    p.scale(1.0, height / 298.0);
    // A soft graphite smudge behind the figure gives it weight.
    QRadialGradient smudge(QPointF(110, 170), 110);
    smudge.setColorAt(0, QColor(90, 86, 80, 50));
    smudge.setColorAt(1, QColor(90, 86, 80, 0));
    p.fillRect(QRectF(0, 0, 206, 298), smudge);
    hatch(p, figure.shade, noise, 3.0, 80);
    hatch(p, figure.deep, noise, 2.0, 130);
    hatchAcross(p, figure.deep, noise, 2.4, 110);
    pencil(p, figure.lines, noise, 1.1);
    // Ground line.
    QPainterPath ground;
    ground.moveTo(20, 284);
    ground.cubicTo(80, 280, 130, 288, 190, 282);
    pencil(p, ground, noise, 0.8);
    p.restore();

    // The translucent band with the caption.
    const QRectF band(0, height * 0.70, 206, 40);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, QColor(20, 14, 10, 115));
    fill.setColorAt(0.5, QColor(20, 14, 10, 175));
    fill.setColorAt(1, QColor(20, 14, 10, 115));
    p.fillRect(band, fill);
    p.fillRect(QRectF(0, band.top(), 206, 1.5), QColor(220, 170, 90));
    p.fillRect(QRectF(0, band.bottom() - 1.5, 206, 1.5), QColor(220, 170, 90));
    QFont caption = Paint::serif(20, true);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    Paint::goldText(p, band, Qt::AlignCenter, QStringLiteral("制作中..."), caption,
                    QColor(255, 232, 160), QColor(200, 140, 50), 1.2);

    // A thin dark frame so the sketch sits on the scene like a card.
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 204, height - 2));
    p.end();
    Paint::grain(image, 6, 51 + std::uint32_t(race));
    return image;
}
