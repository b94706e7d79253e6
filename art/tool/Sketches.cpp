#include "Sketches.h"

#include "Noise.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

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

QPainterPath undeadFigure(QPainterPath &shadow)
{
    // A hooded lich with a skull face and a crooked staff.
    QPainterPath f;
    f.moveTo(60, 280);
    f.cubicTo(66, 200, 70, 150, 80, 110);
    f.cubicTo(84, 70, 96, 50, 104, 48);
    f.cubicTo(116, 50, 126, 70, 130, 110);
    f.cubicTo(140, 150, 144, 200, 150, 280);
    f.moveTo(86, 96);
    f.cubicTo(90, 70, 118, 70, 122, 96);
    f.cubicTo(122, 116, 112, 124, 104, 124);
    f.cubicTo(96, 124, 86, 116, 86, 96);
    f.addEllipse(QPointF(97, 98), 4, 5);
    f.addEllipse(QPointF(111, 98), 4, 5);
    f.moveTo(98, 114);
    f.lineTo(110, 114);
    f.moveTo(150, 40);
    f.cubicTo(156, 60, 150, 140, 156, 280);
    f.moveTo(150, 40);
    f.cubicTo(140, 30, 160, 18, 166, 34);
    f.cubicTo(170, 46, 158, 50, 154, 42);
    f.moveTo(72, 150);
    f.cubicTo(60, 170, 56, 190, 62, 200);
    f.moveTo(136, 150);
    f.cubicTo(146, 160, 150, 170, 152, 180);
    shadow.moveTo(104, 48);
    shadow.cubicTo(116, 50, 126, 70, 130, 110);
    shadow.cubicTo(140, 150, 144, 200, 150, 280);
    shadow.lineTo(120, 280);
    shadow.cubicTo(118, 200, 118, 140, 104, 48);
    return f;
}

QPainterPath humanFigure(QPainterPath &shadow)
{
    // A knight in a plumed helm with a tall shield and a raised sword.
    QPainterPath f;
    f.moveTo(84, 86);
    f.cubicTo(84, 58, 124, 58, 124, 86);
    f.lineTo(124, 110);
    f.lineTo(84, 110);
    f.closeSubpath();
    f.moveTo(90, 92);
    f.lineTo(118, 92);
    f.moveTo(104, 60);
    f.cubicTo(110, 40, 130, 36, 140, 44);
    f.moveTo(70, 130);
    f.cubicTo(80, 116, 128, 116, 138, 130);
    f.lineTo(144, 200);
    f.lineTo(64, 200);
    f.closeSubpath();
    f.moveTo(76, 200);
    f.lineTo(80, 282);
    f.moveTo(132, 200);
    f.lineTo(128, 282);
    f.moveTo(40, 140);
    f.lineTo(78, 140);
    f.lineTo(78, 220);
    f.cubicTo(70, 240, 48, 240, 40, 220);
    f.closeSubpath();
    f.moveTo(140, 130);
    f.lineTo(170, 40);
    f.moveTo(160, 66);
    f.lineTo(176, 72);
    shadow.moveTo(40, 140);
    shadow.lineTo(78, 140);
    shadow.lineTo(78, 220);
    shadow.cubicTo(70, 240, 48, 240, 40, 220);
    shadow.closeSubpath();
    return f;
}

QPainterPath nightElfFigure(QPainterPath &shadow)
{
    // A huntress with long ears, flowing hair and a drawn bow.
    QPainterPath f;
    f.moveTo(92, 90);
    f.cubicTo(92, 66, 118, 66, 118, 90);
    f.cubicTo(118, 108, 110, 116, 105, 116);
    f.cubicTo(98, 116, 92, 108, 92, 90);
    f.moveTo(94, 86);
    f.lineTo(66, 66);
    f.lineTo(92, 96);
    f.moveTo(116, 86);
    f.lineTo(144, 66);
    f.lineTo(118, 96);
    f.moveTo(96, 74);
    f.cubicTo(80, 100, 76, 140, 70, 170);
    f.moveTo(84, 130);
    f.cubicTo(96, 120, 116, 120, 126, 130);
    f.lineTo(132, 200);
    f.cubicTo(120, 240, 96, 240, 78, 200);
    f.closeSubpath();
    f.moveTo(88, 220);
    f.lineTo(84, 284);
    f.moveTo(120, 220);
    f.lineTo(126, 284);
    f.moveTo(160, 60);
    f.cubicTo(190, 110, 190, 170, 160, 220);
    f.moveTo(160, 60);
    f.lineTo(130, 140);
    f.lineTo(160, 220);
    f.moveTo(126, 140);
    f.lineTo(176, 140);
    shadow.moveTo(84, 130);
    shadow.cubicTo(96, 120, 116, 120, 126, 130);
    shadow.lineTo(132, 200);
    shadow.cubicTo(120, 240, 96, 240, 78, 200);
    shadow.closeSubpath();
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

    QPainterPath shadow;
    QPainterPath figure = race == Race::Undead  ? undeadFigure(shadow)
                          : race == Race::Human ? humanFigure(shadow)
                                                : nightElfFigure(shadow);
    p.save();
    p.scale(1.0, height / 298.0);
    hatch(p, shadow, noise, 3.2, 90);
    pencil(p, figure, noise, 1.2);
    // Ground line.
    QPainterPath ground;
    ground.moveTo(20, 284);
    ground.cubicTo(80, 280, 130, 288, 190, 282);
    pencil(p, ground, noise, 0.8);
    p.restore();

    // The translucent band with the caption.
    const QRectF band(0, height * 0.70, 206, 40);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, QColor(20, 14, 10, 150));
    fill.setColorAt(0.5, QColor(20, 14, 10, 200));
    fill.setColorAt(1, QColor(20, 14, 10, 150));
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
