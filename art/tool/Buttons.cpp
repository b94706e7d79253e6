/*
 * Paints the button and title pictures as QImages. The pointed plates go through plate():
 * drawPlate lays the metal, Paint::goldText adds the letters, and hardenAlpha comes last, so each
 * pixel ends up either fully transparent or fully opaque. The public plate functions choose only
 * colours and font; race and menu plates share one path, category and title plates another. The
 * small square buttons and the bar buttons are painted separately and skip the hardening. Nothing
 * is kept between calls but the title font, which is worked out once.
 */
#include "Buttons.h"

#include "Paint.h"

#include "HotkeyCategory.h"
#include "Race.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace {

// A plate whose ends are cut to points, leaving the corners transparent.
QPainterPath plateOutline(const QRectF &r, qreal point)
{
    // point is how far the flat top and bottom edges stop short of r's sides; the two tips lie at
    // half height. It must stay below half of r's width, or the slanted sides cross. With
    // drawPlate's 101 wide outer rectangle and a point of 12, the top edge runs from x 12.5 to
    // 89.5.
    QPainterPath path;
    path.moveTo(r.left() + point, r.top());
    path.lineTo(r.right() - point, r.top());
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.right() - point, r.bottom());
    path.lineTo(r.left() + point, r.bottom());
    path.lineTo(r.left(), r.center().y());
    path.closeSubpath();
    return path;
}

// One look of a plate: three stops for the face from top to bottom, and the two ends of the rim's
// bevel. rimLight also fills the rivets.
struct PlateColours
{
    QColor top;
    QColor middle;
    QColor bottom;
    QColor rimLight;
    QColor rimDark;
};

// Draws the plate in solid colours only (GIF keeps no partial alpha).
void drawPlate(QPainter &p, const PlateColours &c)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on every side of the 102 x 38 canvas that plate() asks for. The sizes here
    // are fixed and do not follow the painter's device, so the two must change together.
    const QRectF outer(0.5, 0.5, 101, 37);
    const QPainterPath shape = plateOutline(outer, 12);

    // Dark rim first, then the rim's bevel, then the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 10, 8));
    p.drawPath(shape);
    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0, c.rimLight);
    rim.setColorAt(1, c.rimDark);
    p.setBrush(rim);
    // Each outline is smaller than the one before and hides its middle, so what stays visible is a
    // ring: dark for 1.2 pixels, bevel up to 3.6, a dark line up to 4.6, then the face. Another
    // order would bury the inner layers.
    p.drawPath(plateOutline(outer.adjusted(1.2, 1.2, -1.2, -1.2), 11.4));
    p.setBrush(QColor(14, 10, 8));
    p.drawPath(plateOutline(outer.adjusted(3.6, 3.6, -3.6, -3.6), 10));
    // This gradient spans the whole plate while the face is inset by 4.6, so the outermost shades
    // at both ends are not seen.
    QLinearGradient face(outer.topLeft(), outer.bottomLeft());
    face.setColorAt(0, c.top);
    face.setColorAt(0.5, c.middle);
    face.setColorAt(1, c.bottom);
    p.setBrush(face);
    p.drawPath(plateOutline(outer.adjusted(4.6, 4.6, -4.6, -4.6), 9.5));

    // Rivets at the points.
    p.setBrush(c.rimLight);
    p.setPen(QPen(QColor(14, 10, 8), 0.8));
    // The rivets stand 42.5 pixels either side of the plate's middle, x 51, at half height.
    p.drawEllipse(QPointF(8.5, 19), 1.8, 1.8);
    p.drawEllipse(QPointF(93.5, 19), 1.8, 1.8);
}

// Soft edges must not blend with the transparent corners: anything that is
// not clearly inside becomes transparent, the rest fully opaque.
QImage hardenAlpha(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int a = qAlpha(row[x]);
            // The cut is at one half, the same as in writeGif: alpha 127 vanishes, 128 becomes
            // solid. Pictures hardened here therefore keep their shape when written as a GIF.
            if (a < 128) {
                row[x] = 0;
            } else {
                // Straight colour from the premultiplied value, then opaque.
                const QColor c = QColor::fromRgba(row[x]);
                row[x] = qRgb(c.red(), c.green(), c.blue());
            }
        }
    }
    return out;
}

// The plates' lettering: a serif, widely spaced, that closes up, then
// shrinks, until each of the names fits between the rivets.
QFont plateFont(const QStringList &names)
{
    QFont font = Paint::serif(19, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    const auto fits = [&names](const QFont &f) {
        const QFontMetricsF metrics(f);
        return std::all_of(names.cbegin(), names.cend(), [&metrics](const QString &name) {
            // The rivets with their outlines leave 80.6 pixels free, from 10.7 to 91.3, so 76
            // keeps a little air on both sides.
            return metrics.horizontalAdvance(name) <= 76;
        });
    };
    // Takes the spacing from 5 down to 0 one pixel at a time, and only then lowers the font size.
    // Size 11 ends the loop even when a name is still too wide, so a very long name can reach the
    // rivets. An empty list fits at once.
    while (!fits(font) && font.pixelSize() > 11) {
        if (font.letterSpacing() > 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - 1);
        else
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Every editor's title plate letters its screen's name alike, whatever the
// race: at the size at which the longest of them (暗夜精灵命令) fits.
QFont titleFont()
{
    // Measured on the first call and reused for every later title. Font metrics need a running
    // QGuiApplication, so that first call must not come before it exists.
    static const QFont font = [] {
        QStringList names;
        for (const HotkeyCategory *category : Categories::all())
            names << QString::fromUtf8(category->screen);
        return plateFont(names);
    }();
    return font;
}

QImage plate(const QString &name, const QFont &font, const PlateColours &colours,
             const QColor &light, const QColor &dark)
{
    QImage image = Paint::canvas(102, 38);
    QPainter p(&image);
    drawPlate(p, colours);
    // Letter spacing also follows the last letter, which pushes centred text left by half a
    // spacing. The 2.5 pixel shift makes up for the full spacing of 5.
    Paint::goldText(p, QRectF(2.5, 0, 102, 37), Qt::AlignCenter, name, font, light, dark, 0);
    p.end();
    // Hardening has to follow the lettering, since the letters and the plate's slanted sides both
    // leave soft edges.
    return hardenAlpha(image.convertToFormat(QImage::Format_ARGB32));
}

// The two characters on a race's plate.
QString plateName(const Race &race)
{
    return QString::fromUtf8(race.buttonName);
}

QImage smallButton(bool cross, Buttons::Look look)
{
    QImage image = Paint::canvas(15, 17, QColor(18, 14, 12));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 17);
    face.setColorAt(0, QColor(52, 44, 38));
    face.setColorAt(1, QColor(20, 16, 14));
    p.setPen(QPen(QColor(120, 90, 46), 1));
    p.setBrush(face);
    // With its 1 pixel pen this rectangle reaches from 0 to 15 and 0 to 17, the whole canvas, so
    // no transparent corners are left and hardenAlpha is not needed.
    p.drawRect(QRectF(0.5, 0.5, 14, 16));
    // The look changes the ink alone; face and border are the same for both twins.
    const bool red = look == Buttons::Look::Highlighted;
    const QColor ink = red ? QColor(236, 52, 36) : QColor(236, 190, 80);
    if (cross) {
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4.5), QPointF(11, 12.5));
        p.drawLine(QPointF(11, 4.5), QPointF(4, 12.5));
    } else {
        QFont font = Paint::serif(14, true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, 15, 17), Qt::AlignCenter, QStringLiteral("?"));
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage Buttons::racePlate(const Race &race, Look look)
{
    return menuPlate(plateName(race), look);
}

QImage Buttons::menuPlate(const QString &name, Look look)
{
    const bool red = look == Look::Highlighted;
    const PlateColours colours =
        red ? PlateColours{QColor(170, 40, 32), QColor(120, 22, 18), QColor(70, 10, 8),
                           QColor(230, 150, 120), QColor(90, 30, 20)}
            : PlateColours{QColor(78, 92, 110), QColor(46, 56, 70), QColor(26, 32, 42),
                           QColor(170, 184, 200), QColor(50, 58, 70)};
    // The font is fitted to this one name, so plates with names of different length may differ in
    // letter size and spacing.
    return plate(name, plateFont({name}), colours,
                 red ? QColor(255, 236, 214) : QColor(226, 232, 240),
                 red ? QColor(255, 200, 170) : QColor(170, 182, 198));
}

namespace {

QImage bronzePlate(const QString &name, const QFont &font, bool bright)
{
    // The twin lights up as a whole: a warmer face, a gleaming rim and
    // near-white gold letters, so the change shows at a glance.
    const PlateColours colours =
        bright ? PlateColours{QColor(170, 112, 46), QColor(118, 72, 28), QColor(70, 40, 14),
                              QColor(255, 220, 140), QColor(130, 84, 34)}
               : PlateColours{QColor(116, 76, 36), QColor(78, 48, 22), QColor(46, 28, 12),
                              QColor(200, 152, 82), QColor(86, 54, 24)};
    return plate(name, font, colours, bright ? QColor(255, 250, 210) : QColor(184, 146, 80),
                 bright ? QColor(255, 206, 80) : QColor(128, 92, 40));
}

} // namespace

QImage Buttons::categoryPlate(const QString &name, Look look)
{
    return bronzePlate(name, plateFont({name}), look == Look::Highlighted);
}

QImage Buttons::titlePlate(const HotkeyCategory &category)
{
    // There is no dim twin of a title. titleFont is shared by the titles, where categoryPlate fits
    // its font to the single name it is given.
    return bronzePlate(QString::fromUtf8(category.screen), titleFont(), true);
}

QImage Buttons::helpButton(Look look)
{
    return smallButton(false, look);
}

QImage Buttons::closeButton(Look look)
{
    return smallButton(true, look);
}

QImage Buttons::barButton(int width, int height, const QString &caption, Look look)
{
    const bool bright = look == Look::Highlighted;
    QImage image = Paint::canvas(width, height, QColor(12, 10, 8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, width - 1, height - 1);
    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0, bright ? QColor(240, 196, 110) : QColor(170, 128, 64));
    rim.setColorAt(1, bright ? QColor(120, 76, 30) : QColor(80, 52, 24));
    p.setPen(QPen(rim, 2));
    QLinearGradient face(outer.topLeft(), outer.bottomLeft());
    face.setColorAt(0, bright ? QColor(96, 60, 34) : QColor(58, 44, 36));
    face.setColorAt(0.5, bright ? QColor(66, 38, 20) : QColor(36, 28, 24));
    face.setColorAt(1, bright ? QColor(44, 24, 12) : QColor(22, 18, 16));
    p.setBrush(face);
    // The pen is 2 wide and centred on the path, so insetting by 1 puts the rim's outer edge
    // exactly on outer.
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 5, 5);
    QFont font = Paint::serif(16, true);
    // Captions of one or two characters are spread wide, longer ones kept tight. The text
    // rectangle below starts at half the spacing, 3 for 6 and 0.5 for 1, to balance the gap after
    // the last letter.
    font.setLetterSpacing(QFont::AbsoluteSpacing, caption.size() > 2 ? 1 : 6);
    Paint::goldText(p, QRectF(caption.size() > 2 ? 0.5 : 3, 0, width, height - 1), Qt::AlignCenter,
                    caption, font, bright ? QColor(255, 244, 180) : QColor(214, 176, 104),
                    bright ? QColor(255, 200, 80) : QColor(150, 110, 50), 1.2);
    p.end();
    return image;
}
