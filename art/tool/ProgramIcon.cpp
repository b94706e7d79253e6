/*
 * Paints the icon back to front: tile and rim in image pixels, then scroll and quill in a 76 x 80
 * box scaled to the requested size. Scroll and quill are each drawn around an origin of their own
 * between a save and a restore, so the shift and turn end there while the scale stays. Nothing is
 * kept between calls.
 */
#include "ProgramIcon.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage ProgramIcon::draw(int width, int height)
{
    QImage image = Paint::canvas(width, height, QColor(30, 22, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A warm dark tile, so the opaque icon still looks framed.
    QRadialGradient back(QPointF(width * 0.4, height * 0.35), width * 0.9);
    back.setColorAt(0, QColor(92, 64, 38));
    back.setColorAt(1, QColor(22, 14, 8));
    p.fillRect(image.rect(), back);
    // A 2 pixel pen on a rectangle inset by 1 covers pixels 0 to 2, so the rim is not cut off at
    // the edge. Drawn before the scale, it stays 2 pixels wide at any size.
    p.setPen(QPen(QColor(210, 160, 80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 8, 8);

    // Work in a 76 x 80 box.
    p.scale(width / 76.0, height / 80.0);

    // The scroll: a sheet with a roll at each end, lying diagonally.
    p.save();
    p.translate(38, 44);
    p.rotate(-28);
    QLinearGradient sheet(QPointF(0, -14), QPointF(0, 14));
    sheet.setColorAt(0, QColor(140, 190, 255));
    sheet.setColorAt(0.5, QColor(70, 130, 220));
    sheet.setColorAt(1, QColor(30, 70, 160));
    p.setPen(QPen(QColor(10, 20, 50), 1.2));
    p.setBrush(sheet);
    p.drawRect(QRectF(-22, -13, 44, 26));
    p.setPen(QPen(QColor(220, 236, 255, 180), 1.2));
    // Lines at y -7, -2, 3 and 8; the last stops at x 4 instead of 16, like the end of a
    // paragraph.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-16, -7 + i * 5), QPointF(i == 3 ? 4 : 16, -7 + i * 5));
    for (const qreal x : {-24.0, 24.0}) {
        QLinearGradient roll(QPointF(x - 5, 0), QPointF(x + 5, 0));
        roll.setColorAt(0, QColor(20, 50, 130));
        roll.setColorAt(0.4, QColor(150, 200, 255));
        roll.setColorAt(1, QColor(20, 40, 110));
        p.setPen(QPen(QColor(10, 20, 50), 1.2));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(x - 5, -17, 10, 34), 5, 5);
        p.setBrush(QColor(230, 180, 80));
        p.drawEllipse(QPointF(x, -18), 2.5, 2);
        p.drawEllipse(QPointF(x, 18), 2.5, 2);
    }
    p.restore();

    // The quill, from the lower left up to the upper right.
    p.save();
    p.translate(50, 30);
    p.rotate(40);
    QPainterPath feather;
    feather.moveTo(0, -26);
    feather.cubicTo(10, -18, 10, 6, 2, 20);
    feather.lineTo(-2, 20);
    feather.cubicTo(-8, 4, -8, -16, 0, -26);
    feather.closeSubpath();
    QLinearGradient vane(QPointF(-8, 0), QPointF(8, 0));
    vane.setColorAt(0, QColor(250, 250, 250));
    vane.setColorAt(1, QColor(190, 196, 210));
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(vane);
    p.drawPath(feather);
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    for (int i = 0; i < 6; ++i) {
        const qreal y = -18 + i * 6;
        p.drawLine(QPointF(0, y), QPointF(-5, y - 4));
        p.drawLine(QPointF(0, y), QPointF(5, y - 4));
    }
    p.setPen(QPen(QColor(60, 50, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -24), QPointF(0, 30));
    // The dark tip runs over the shaft's last stretch, 24 to 30, and 2 units past it, so it has to
    // come after the shaft.
    p.setPen(QPen(QColor(20, 20, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 24), QPointF(0, 32));
    p.restore();
    // The painter has to let go of the image before it is converted; the conversion drops the
    // alpha channel.
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}
