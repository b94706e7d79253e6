#include "Portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct Look
{
    const char *name;
    QColor skin;
    QColor backdrop;
    QColor garment;
    bool horns;    // tauren horns
    bool longEars; // troll ears
    bool tusks;
    bool hood;
    bool mohawk;
    bool topknot;
    bool snout; // tauren and kodo muzzle
    bool ghostly;
    bool wings;
    bool wolfEars;
    int marks; // Mark flags below
};

enum Mark
{
    Beard = 1,
    Headband = 2,
    NoseRing = 4,
    WarPaint = 8,
    Spikes = 16
};

// clang-format off
const Look kLooks[] = {
    {"剑圣",     {112, 150, 70},  {120, 40, 30},  {140, 30, 24},  false, false, true,  false, false, true,  false, false, false, false, Headband | Spikes},
    {"先知",     {120, 146, 84},  {40, 60, 110},  {90, 90, 100},  false, false, true,  false, false, false, false, false, false, true, Beard},
    {"牛头酋长", {130, 92, 60},   {90, 70, 40},   {80, 50, 24},   true,  false, false, false, false, false, true,  false, false, false, NoseRing | Spikes},
    {"暗影猎手", {70, 120, 150},  {60, 30, 90},   {60, 40, 80},   false, true,  true,  false, true,  false, false, false, false, false, WarPaint},
    {"萨满",     {112, 150, 70},  {40, 80, 120},  {120, 70, 30},  false, false, true,  true,  false, false, false, false, false, false, Beard},
    {"巫医",     {80, 130, 140},  {50, 90, 50},   {110, 90, 40},  false, true,  true,  false, true,  false, false, false, false, false, WarPaint},
    {"灵者",     {170, 200, 210}, {40, 70, 90},   {120, 150, 170}, true, false, false, false, false, false, true,  true,  false, false, NoseRing},
    {"狼骑",     {112, 150, 70},  {100, 60, 30},  {90, 60, 40},   false, false, true,  false, false, true,  false, false, false, true, Spikes},
    {"克多",     {150, 140, 120}, {70, 60, 50},   {100, 70, 40},  true,  false, false, false, false, false, true,  false, false, false, 0},
    {"蝙蝠",     {90, 130, 140},  {70, 30, 40},   {60, 40, 40},   false, true,  true,  false, false, false, false, false, true,  false, Headband},
    {"猎头",     {90, 140, 130},  {30, 80, 60},   {90, 60, 30},   false, true,  true,  false, true,  false, false, false, false, false, WarPaint},
    {"苦工",     {120, 150, 80},  {90, 80, 50},   {110, 90, 60},  false, false, true,  false, false, false, false, false, false, false, 0},
};
// clang-format on

const Look &lookFor(const QString &name)
{
    for (const Look &look : kLooks) {
        if (name == QString::fromUtf8(look.name))
            return look;
    }
    return kLooks[sizeof(kLooks) / sizeof(kLooks[0]) - 1];
}

} // namespace

void Portraits::draw(QPainter &painter, const QRectF &rect, const QString &name)
{
    const Look &look = lookFor(name);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Frame and backdrop.
    QRadialGradient back(rect.center() - QPointF(0, rect.height() * 0.15), rect.width() * 0.9);
    back.setColorAt(0, look.backdrop.lighter(170));
    back.setColorAt(1, look.backdrop.darker(250));
    painter.setPen(QPen(QColor(20, 12, 6), 1));
    painter.setBrush(back);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.setClipRect(rect.adjusted(2, 2, -2, -2));

    // Work in a 60 x 70 box.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 60.0, rect.height() / 70.0);

    const QColor skin = look.skin;
    const QColor skinDark = skin.darker(180);
    const QColor outline(18, 12, 8);

    if (look.wings) {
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
        painter.setPen(QPen(outline, 0.8));
        painter.setBrush(QColor(70, 40, 40));
        painter.drawPath(wing);
    }

    // Shoulders and garment.
    QPainterPath shoulders;
    shoulders.moveTo(2, 72);
    shoulders.cubicTo(4, 54, 14, 50, 30, 50);
    shoulders.cubicTo(46, 50, 56, 54, 58, 72);
    shoulders.closeSubpath();
    QLinearGradient cloth(QPointF(0, 50), QPointF(0, 70));
    cloth.setColorAt(0, look.garment.lighter(130));
    cloth.setColorAt(1, look.garment.darker(200));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(cloth);
    painter.drawPath(shoulders);
    // Shoulder guards.
    QLinearGradient metal(QPointF(0, 48), QPointF(0, 60));
    metal.setColorAt(0, QColor(220, 180, 110));
    metal.setColorAt(1, QColor(110, 70, 30));
    painter.setBrush(metal);
    painter.drawEllipse(QPointF(10, 56), 9, 6);
    painter.drawEllipse(QPointF(50, 56), 9, 6);

    if (look.hood) {
        QPainterPath hood;
        hood.moveTo(10, 54);
        hood.cubicTo(6, 30, 14, 8, 30, 8);
        hood.cubicTo(46, 8, 54, 30, 50, 54);
        hood.closeSubpath();
        painter.setBrush(look.garment.darker(130));
        painter.drawPath(hood);
    }

    if (look.horns) {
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
        painter.setBrush(bone);
        painter.drawPath(horns);
    }

    if (look.longEars || look.wolfEars) {
        QPainterPath ears;
        if (look.longEars) {
            ears.moveTo(17, 28);
            ears.lineTo(2, 18);
            ears.lineTo(17, 36);
            ears.closeSubpath();
            ears.moveTo(43, 28);
            ears.lineTo(58, 18);
            ears.lineTo(43, 36);
            ears.closeSubpath();
            painter.setBrush(skin);
        } else {
            // A wolf pelt worn over the head.
            ears.moveTo(16, 20);
            ears.lineTo(16, 4);
            ears.lineTo(26, 14);
            ears.closeSubpath();
            ears.moveTo(44, 20);
            ears.lineTo(44, 4);
            ears.lineTo(34, 14);
            ears.closeSubpath();
            painter.setBrush(QColor(120, 110, 100));
        }
        painter.drawPath(ears);
    }

    // Head.
    QRadialGradient face(QPointF(26, 26), 20);
    face.setColorAt(0, skin.lighter(130));
    face.setColorAt(1, skinDark);
    painter.setBrush(face);
    if (look.snout) {
        QPainterPath head;
        head.moveTo(17, 20);
        head.cubicTo(18, 10, 42, 10, 43, 20);
        head.cubicTo(45, 30, 42, 38, 40, 46);
        head.cubicTo(36, 52, 24, 52, 20, 46);
        head.cubicTo(18, 38, 15, 30, 17, 20);
        head.closeSubpath();
        painter.drawPath(head);
        painter.setBrush(skin.darker(140));
        painter.drawEllipse(QPointF(30, 42), 8, 6);
        painter.setBrush(outline);
        painter.drawEllipse(QPointF(27, 42), 1.3, 1.6);
        painter.drawEllipse(QPointF(33, 42), 1.3, 1.6);
    } else {
        QPainterPath head;
        head.moveTo(18, 20);
        head.cubicTo(18, 10, 42, 10, 42, 20);
        head.cubicTo(43, 30, 44, 38, 38, 46);
        head.cubicTo(34, 50, 26, 50, 22, 46);
        head.cubicTo(16, 38, 17, 30, 18, 20);
        head.closeSubpath();
        painter.drawPath(head);
        // Heavy jaw.
        painter.setBrush(skin.darker(120));
        painter.drawRoundedRect(QRectF(22, 38, 16, 9), 4, 4);
    }

    if (look.mohawk) {
        QPainterPath hair;
        hair.moveTo(26, 14);
        hair.cubicTo(24, 2, 36, 0, 40, 4);
        hair.cubicTo(34, 6, 34, 10, 34, 14);
        hair.closeSubpath();
        painter.setBrush(QColor(200, 60, 40));
        painter.drawPath(hair);
    }
    if (look.topknot) {
        painter.setBrush(QColor(30, 24, 20));
        painter.drawEllipse(QPointF(30, 9), 4, 4);
        painter.drawRect(QRectF(28.5, 1, 3, 6));
    }

    // Brow and glowing eyes.
    painter.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21, 25), QPointF(28, 28));
    painter.drawLine(QPointF(39, 25), QPointF(32, 28));
    const QColor glow = look.ghostly ? QColor(160, 240, 255) : QColor(255, 210, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(24.5, 30), 2.2, 1.3);
    painter.drawEllipse(QPointF(35.5, 30), 2.2, 1.3);

    if (look.tusks) {
        QPainterPath tusks;
        tusks.moveTo(24, 44);
        tusks.cubicTo(22, 40, 22, 37, 23, 35);
        tusks.lineTo(26, 43);
        tusks.closeSubpath();
        tusks.moveTo(36, 44);
        tusks.cubicTo(38, 40, 38, 37, 37, 35);
        tusks.lineTo(34, 43);
        tusks.closeSubpath();
        painter.setPen(QPen(outline, 0.6));
        painter.setBrush(QColor(250, 240, 214));
        painter.drawPath(tusks);
    }

    if (look.marks & Headband) {
        painter.setPen(QPen(outline, 0.8));
        painter.setBrush(QColor(190, 30, 24));
        painter.drawRect(QRectF(18, 18, 24, 4));
        QPainterPath tail;
        tail.moveTo(42, 19);
        tail.lineTo(52, 26);
        tail.lineTo(50, 29);
        tail.lineTo(42, 22);
        tail.closeSubpath();
        painter.drawPath(tail);
    }
    if (look.marks & WarPaint) {
        painter.setPen(QPen(QColor(240, 240, 230, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (const qreal x : {22.0, 38.0})
            painter.drawLine(QPointF(x, 32), QPointF(x + (x < 30 ? 2 : -2), 38));
        painter.drawLine(QPointF(30, 20), QPointF(30, 26));
    }
    if (look.marks & Beard) {
        QPainterPath beard;
        beard.moveTo(21, 42);
        beard.cubicTo(22, 56, 28, 62, 30, 64);
        beard.cubicTo(32, 62, 38, 56, 39, 42);
        beard.cubicTo(34, 48, 26, 48, 21, 42);
        beard.closeSubpath();
        painter.setPen(QPen(outline, 0.6));
        painter.setBrush(QColor(226, 222, 214));
        painter.drawPath(beard);
    }
    if (look.marks & NoseRing) {
        painter.setPen(QPen(QColor(240, 200, 90), 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(30, 47), 3, 2.6);
    }
    if (look.marks & Spikes) {
        painter.setPen(QPen(outline, 0.6));
        painter.setBrush(QColor(230, 220, 200));
        for (const qreal x : {10.0, 50.0}) {
            QPainterPath spike;
            spike.moveTo(x - 3, 52);
            spike.lineTo(x + (x < 30 ? -2 : 2), 41);
            spike.lineTo(x + 3, 52);
            spike.closeSubpath();
            painter.drawPath(spike);
        }
    }

    if (look.ghostly) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(180, 230, 255, 60));
        painter.drawRect(QRectF(0, 0, 60, 70));
    }
    painter.restore();

    // Bronze rim over everything.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 150, 70), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(1.25, 1.25, -1.25, -1.25), 4, 4);
    painter.restore();
}
