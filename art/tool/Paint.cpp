/*
 * Supplies the fonts, textures, panels, lettering and emblem that the pictures are built from.
 * Some helpers change an image's pixels in place, the others draw through a painter and put its
 * state back with save and restore. The textures take a seed and draw numbers from their own Noise
 * in sequence, so adding or moving one draw changes everything painted after it. Both text helpers
 * turn their string into an outline through textPath, and the emblem finishes by calling goldText
 * for its lettering.
 */
#include "Paint.h"

#include "Noise.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

// Sizes are in pixels rather than points, so the lettering does not grow or shrink with the
// resolution of the device.
QFont Paint::sans(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont Paint::serif(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The premultiplied format matters to grain and vignette, which edit raw 32-bit pixels: a colour
// channel in it may never exceed the pixel's alpha.
QImage Paint::canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Expects a 32-bit premultiplied image such as canvas makes, because each scan line is read as an
// array of QRgb.
void Paint::grain(QImage &image, int amount, std::uint32_t seed)
{
    Noise noise(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            // Fully transparent pixels stay untouched and use up no random number, so the pattern
            // depends on the picture's shape as well as on the seed.
            if (a == 0)
                continue;
            // The cast cuts towards zero, so the upper bound needs the extra 1 to reach +amount:
            // with amount 3 the range is [-3, 4) and d runs from -3 to 3.
            const int d = int(noise.range(-amount, amount + 1));
            // One d for all three channels changes brightness rather than hue. The upper limit is
            // the alpha, not 255, to keep the pixel valid as premultiplied.
            row[x] = qRgba(std::clamp(qRed(row[x]) + d, 0, a), std::clamp(qGreen(row[x]) + d, 0, a),
                           std::clamp(qBlue(row[x]) + d, 0, a), a);
        }
    }
}

// Strength is meant to lie between 0 and 1, so that the factor neither brightens a pixel nor turns
// negative.
void Paint::vignette(QImage &image, double strength)
{
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Offsets are scaled to run from -1 to 1 across the picture, so the shading follows
            // its proportions instead of forming a circle.
            const double dx = (x - cx) / cx;
            const double dy = (y - cy) / cy;
            // The squared distance is halved to reach 1 in the corners. With strength 0.5 a corner
            // keeps half its brightness, while the middle of an edge, at 0.5 to the power 1.3 or
            // about 0.41, keeps about 0.8.
            const double f =
                1.0 - strength * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2.0), 1.3);
            row[x] = qRgba(int(qRed(row[x]) * f), int(qGreen(row[x]) * f), int(qBlue(row[x]) * f),
                           qAlpha(row[x]));
        }
    }
}

void Paint::stone(QPainter &painter, const QRectF &rect, const QColor &base, std::uint32_t seed)
{
    Noise noise(seed);
    painter.save();
    // Blotches and cracks start inside the rectangle but can run past its border; the clip cuts
    // them off there.
    painter.setClipRect(rect);
    painter.fillRect(rect, base);
    painter.setPen(Qt::NoPen);
    // The number grows with the area, plus a minimum for small pieces: 300 x 90 gives 30 + 8 = 38
    // blotches.
    const int blotches = int(rect.width() * rect.height() / 900) + 8;
    for (int i = 0; i < blotches; ++i) {
        const QPointF c(rect.left() + noise.unit() * rect.width(),
                        rect.top() + noise.unit() * rect.height());
        const qreal r = noise.range(8, 40);
        // Either branch uses exactly one further random number, so the choice of darker or lighter
        // does not shift the sequence for later blotches.
        QColor tone = noise.unit() < 0.5 ? base.darker(int(noise.range(110, 135)))
                                         : base.lighter(int(noise.range(106, 122)));
        tone.setAlpha(int(noise.range(25, 70)));
        QRadialGradient g(c, r);
        g.setColorAt(0, tone);
        // The rim repeats the same tone at alpha 0, so the blotch fades out instead of changing
        // colour.
        tone.setAlpha(0);
        g.setColorAt(1, tone);
        painter.setBrush(g);
        painter.drawEllipse(c, r, r * noise.range(0.5, 1.0));
    }
    // Hairline cracks.
    QColor crack = base.darker(170);
    crack.setAlpha(90);
    painter.setPen(QPen(crack, 0.8));
    const int cracks = int(rect.width() * rect.height() / 12000) + 2;
    for (int i = 0; i < cracks; ++i) {
        QPointF p(rect.left() + noise.unit() * rect.width(),
                  rect.top() + noise.unit() * rect.height());
        QPainterPath path(p);
        double angle = noise.range(0, 6.283);
        // Six short strokes, each turning at most 0.7 radians from the one before, so a crack
        // wanders without folding back sharply; at 4 to 12 pixels a stroke it is at most 72 long.
        for (int s = 0; s < 6; ++s) {
            angle += noise.range(-0.7, 0.7);
            p += QPointF(std::cos(angle), std::sin(angle)) * noise.range(4, 12);
            path.lineTo(p);
        }
        painter.drawPath(path);
    }
    painter.restore();
}

void Paint::parchment(QPainter &painter, const QRectF &rect, std::uint32_t seed)
{
    painter.save();
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0, QColor(236, 220, 180));
    base.setColorAt(0.5, QColor(228, 208, 163));
    base.setColorAt(1, QColor(218, 194, 148));
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawRoundedRect(rect, 10, 10);
    painter.setClipRect(rect);

    Noise noise(seed);
    // Sparser than the blotches of stone: 300 x 90 gives 9 + 6 = 15 stains.
    const int stains = int(rect.width() * rect.height() / 3000) + 6;
    for (int i = 0; i < stains; ++i) {
        const QPointF c(rect.left() + noise.unit() * rect.width(),
                        rect.top() + noise.unit() * rect.height());
        const qreal r = noise.range(10, 60);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(150, 110, 60, int(noise.range(8, 26))));
        g.setColorAt(1, QColor(150, 110, 60, 0));
        painter.setBrush(g);
        painter.drawEllipse(c, r, r);
    }
    // Edges darken like old paper.
    const qreal e = 26;
    const QColor edge(110, 70, 30, 120);
    const QColor none(110, 70, 30, 0);
    // The four edge strips overlap in the corners, which therefore darken twice: alpha 120 covers
    // about 47 percent once and about 72 percent where two strips meet.
    QLinearGradient top(rect.topLeft(), rect.topLeft() + QPointF(0, e));
    top.setColorAt(0, edge);
    top.setColorAt(1, none);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), e), top);
    QLinearGradient bottom(rect.bottomLeft(), rect.bottomLeft() - QPointF(0, e));
    bottom.setColorAt(0, edge);
    bottom.setColorAt(1, none);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - e, rect.width(), e), bottom);
    QLinearGradient left(rect.topLeft(), rect.topLeft() + QPointF(e, 0));
    left.setColorAt(0, edge);
    left.setColorAt(1, none);
    painter.fillRect(QRectF(rect.left(), rect.top(), e, rect.height()), left);
    QLinearGradient right(rect.topRight(), rect.topRight() - QPointF(e, 0));
    right.setColorAt(0, edge);
    right.setColorAt(1, none);
    painter.fillRect(QRectF(rect.right() - e, rect.top(), e, rect.height()), right);
    painter.restore();
}

void Paint::panel(QPainter &painter, const QRectF &rect, const QColor &fill, const QColor &rim,
                  qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is the panel's shape moved right by 2 and down by 3, so it needs that much room
    // outside the rectangle. It goes first, and a translucent fill lets it show through.
    QColor shadow(0, 0, 0, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(rect.translated(2, 3), radius, radius);
    painter.setBrush(fill);
    painter.setPen(QPen(rim, 1.5));
    // The inset is half the pen's 1.5 width, so the rim's outer edge falls exactly on the
    // rectangle.
    painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    QColor inner = rim.lighter(150);
    // The inner highlight follows the rim's own opacity at a third of it, so a faint rim gets an
    // even fainter highlight.
    inner.setAlpha(rim.alpha() / 3);
    painter.setPen(QPen(inner, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
    painter.restore();
}

namespace {

// Places a single line of text and returns its outline. Nothing wraps or shrinks: a string wider
// than the rectangle runs over its sides. Without alignment flags the text sits at the top left.
QPainterPath textPath(const QRectF &rect, int flags, const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = rect.left();
    if (flags & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (flags & Qt::AlignRight)
        x = rect.right() - width;
    // The y value is the baseline, which is what addText expects, not the top of the letters.
    // Centred with ascent 15 and descent 5, it lies 5 below the middle.
    qreal y = rect.top() + metrics.ascent();
    if (flags & Qt::AlignVCenter)
        y = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    else if (flags & Qt::AlignBottom)
        y = rect.bottom() - metrics.descent();
    QPainterPath path;
    // Whole pixels keep the same string equally sharp wherever it is placed.
    path.addText(QPointF(std::round(x), std::round(y)), font, text);
    return path;
}

} // namespace

void Paint::outlinedText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                         const QFont &font, const QColor &fill, const QColor &outline,
                         qreal outlineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = textPath(rect, flags, text, font);
    if (outlineWidth > 0) {
        // The pen is centred on the outline, so it is doubled to leave outlineWidth visible
        // outside the letters; the fill painted afterwards covers the inner half.
        painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(outline);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void Paint::goldText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                     const QFont &font, const QColor &light, const QColor &dark, qreal outlineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = textPath(rect, flags, text, font);
    // The gradient spans the letters themselves, not the rectangle, so the bands fall at the same
    // place in the text however tall the rectangle is.
    const QRectF box = path.boundingRect();
    if (outlineWidth > 0) {
        painter.setPen(QPen(QColor(20, 12, 6, 230), outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(QColor(20, 12, 6));
        painter.drawPath(path);
    }
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, light.lighter(115));
    // The quick change from light to dark between 0.45 and 0.55 makes the edge that reads as
    // polished metal.
    g.setColorAt(0.45, light);
    g.setColorAt(0.55, dark);
    g.setColorAt(1, light);
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawPath(path);
    painter.restore();
}

void Paint::emblem(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect.center();
    // The drawing is laid out in units of 160 by 100 around its centre and scaled to whichever
    // side is tighter: a 320 x 150 rectangle gives min(320, 240) / 160 = 1.5.
    const qreal s = std::min(rect.width(), rect.height() * 1.6) / 160.0;
    painter.translate(c);
    painter.scale(s, s);

    // Two crossed double-bladed axes behind the shield.
    for (int side = -1; side <= 1; side += 2) {
        painter.save();
        // A factor of -1 mirrors the axe, so one set of coordinates and one rotation serve both.
        // The inner save and restore keep the second axe from inheriting the first one's turn.
        painter.scale(side, 1);
        painter.rotate(40);
        QLinearGradient haft(QPointF(-3, 0), QPointF(3, 0));
        haft.setColorAt(0, QColor(60, 36, 18));
        haft.setColorAt(0.5, QColor(150, 104, 56));
        haft.setColorAt(1, QColor(54, 32, 16));
        painter.setPen(QPen(QColor(25, 15, 8), 1.2));
        painter.setBrush(haft);
        painter.drawRoundedRect(QRectF(-2.6, -64, 5.2, 124), 2, 2);
        painter.setBrush(QColor(200, 150, 70));
        painter.drawEllipse(QPointF(0, 61), 4, 4);
        QPainterPath blades;
        // Both blades go into one path, mirrored by dir, and share one steel gradient.
        for (int dir = -1; dir <= 1; dir += 2) {
            blades.moveTo(dir * 2.5, -62);
            blades.cubicTo(dir * 14, -70, dir * 26, -62, dir * 27, -44);
            blades.cubicTo(dir * 18, -50, dir * 10, -48, dir * 2.5, -40);
            blades.closeSubpath();
        }
        QLinearGradient steel(QPointF(0, -68), QPointF(0, -40));
        steel.setColorAt(0, QColor(210, 216, 224));
        steel.setColorAt(0.5, QColor(120, 128, 140));
        steel.setColorAt(1, QColor(60, 64, 74));
        painter.setPen(QPen(QColor(12, 12, 16), 1.6));
        painter.setBrush(steel);
        painter.drawPath(blades);
        // A bright line along each cutting edge.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
        painter.setBrush(Qt::NoBrush);
        for (int dir = -1; dir <= 1; dir += 2) {
            QPainterPath edge;
            edge.moveTo(dir * 5, -63);
            edge.cubicTo(dir * 15, -68, dir * 24, -60, dir * 25, -46);
            painter.drawPath(edge);
        }
        painter.restore();
    }

    // The shield.
    QPainterPath shield;
    shield.moveTo(0, -34);
    shield.cubicTo(16, -28, 30, -30, 34, -32);
    shield.cubicTo(36, -6, 26, 18, 0, 34);
    shield.cubicTo(-26, 18, -36, -6, -34, -32);
    shield.cubicTo(-30, -30, -16, -28, 0, -34);
    QLinearGradient bronze(QPointF(0, -34), QPointF(0, 34));
    bronze.setColorAt(0, QColor(232, 190, 110));
    bronze.setColorAt(0.45, QColor(176, 118, 48));
    bronze.setColorAt(1, QColor(96, 56, 22));
    painter.setPen(QPen(QColor(30, 18, 8), 2));
    painter.setBrush(bronze);
    painter.drawPath(shield);
    QPainterPath inner = shield;
    // The red field is the shield's own outline at 78 percent, which leaves an even bronze border.
    // Pen width and gradient shrink with it.
    painter.scale(0.78, 0.78);
    QLinearGradient field(QPointF(0, -34), QPointF(0, 34));
    field.setColorAt(0, QColor(120, 24, 18));
    field.setColorAt(1, QColor(52, 8, 8));
    painter.setPen(QPen(QColor(250, 214, 140, 160), 1.2));
    painter.setBrush(field);
    painter.drawPath(inner);
    // Undone by hand because the fangs and the ribbon use the full-size units again.
    painter.scale(1 / 0.78, 1 / 0.78);

    // A bronze tusk mark on the field: two curved fangs.
    QPainterPath fangs;
    fangs.moveTo(-12, -14);
    fangs.cubicTo(-16, 0, -10, 12, -2, 18);
    fangs.cubicTo(-6, 8, -6, -4, -4, -14);
    fangs.closeSubpath();
    fangs.moveTo(12, -14);
    fangs.cubicTo(16, 0, 10, 12, 2, 18);
    fangs.cubicTo(6, 8, 6, -4, 4, -14);
    fangs.closeSubpath();
    QLinearGradient ivory(QPointF(0, -14), QPointF(0, 18));
    ivory.setColorAt(0, QColor(255, 240, 200));
    ivory.setColorAt(1, QColor(200, 160, 90));
    painter.setPen(QPen(QColor(40, 20, 8), 1));
    painter.setBrush(ivory);
    painter.drawPath(fangs);

    // The name on a ribbon below.
    QPainterPath ribbon;
    // Painted after the shield so that it covers the pointed tip, which reaches down to y 34.
    ribbon.moveTo(-62, 26);
    ribbon.quadTo(0, 14, 62, 26);
    ribbon.lineTo(58, 46);
    ribbon.quadTo(0, 34, -58, 46);
    ribbon.closeSubpath();
    QLinearGradient cloth(QPointF(0, 18), QPointF(0, 46));
    cloth.setColorAt(0, QColor(60, 40, 22));
    cloth.setColorAt(1, QColor(24, 14, 8));
    painter.setPen(QPen(QColor(200, 150, 70), 1.5));
    painter.setBrush(cloth);
    painter.drawPath(ribbon);
    painter.restore();

    // The painter is back in the caller's coordinates here, so position, size and spacing are
    // multiplied by s by hand. With s at 1.5 the letters are 17 * 1.5 = 25.5, rounded to 26
    // pixels.
    QFont font = serif(int(std::round(17 * s)), true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2 * s);
    goldText(painter, QRectF(c.x() - 60 * s, c.y() + 22 * s, 120 * s, 20 * s), Qt::AlignCenter,
             QStringLiteral("VARNOK"), font, QColor(255, 222, 140), QColor(170, 110, 40), 0);
}
