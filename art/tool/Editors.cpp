#include "Editors.h"

#include "Paint.h"
#include "Portraits.h"
#include "RowIcons.h"
#include "Scenery.h"
#include "ScreenLayout.h"

#include "hotkeys/HotkeyCategory.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

namespace {

const QColor kLabelInk(24, 14, 6);
const QColor kNameRed(168, 22, 14);
const QColor kPanelFill(110, 70, 30, 38);
const QColor kPanelRim(120, 80, 34, 210);

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QRectF boxRect(const HotkeyEntry &entry)
{
    return QRectF(entry.left(), entry.top(), kBoxWidth, kBoxHeight);
}

// Stone frame, header and footer strips and the parchment sheet in between.
QImage frame(std::uint32_t seed)
{
    QImage image = Paint::canvas(800, 551, QColor(40, 34, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Paint::stone(p, QRectF(0, 0, 800, 551), QColor(52, 44, 38), seed);

    // Bronze rules under the header and above the footer.
    for (const qreal y : {50.0, 497.0}) {
        QLinearGradient rule(QPointF(0, y - 2), QPointF(0, y + 2));
        rule.setColorAt(0, QColor(240, 196, 110));
        rule.setColorAt(1, QColor(90, 56, 22));
        p.fillRect(QRectF(8, y - 1.5, 781, 3), rule);
    }
    // A dark bed behind the title plate.
    Paint::panel(p, QRectF(ScreenLayout::kTitle).adjusted(-24, -4, 24, 4), QColor(16, 12, 10, 170),
                 QColor(170, 120, 56, 200), 10);
    // And behind the bottom bar.
    for (const QRect &r : {ScreenLayout::kRestore, ScreenLayout::kOk, ScreenLayout::kCancel}) {
        Paint::panel(p, QRectF(r).adjusted(-4, -4, 4, 4), QColor(12, 10, 8, 150),
                     QColor(150, 104, 48, 160), 7);
    }

    Paint::parchment(p, QRectF(10, 56, 777, 434), seed + 1);
    p.end();
    Paint::grain(image, 5, seed + 2);
    return image;
}

void panel(QPainter &p, const QRectF &r)
{
    Paint::panel(p, r, kPanelFill, kPanelRim, 9);
}

// A gold heading on a dark banner across the top of a panel.
void banner(QPainter &p, const QRectF &panelRect, const QString &title)
{
    const QRectF r(panelRect.left() + 10, panelRect.top() + 8, panelRect.width() - 20, 26);
    Paint::panel(p, r, QColor(44, 28, 16, 230), QColor(200, 150, 70), 5);
    Paint::goldText(p, r.adjusted(0, 0, 0, -1), Qt::AlignCenter, title, Paint::serif(16, true),
                    QColor(255, 222, 130), QColor(190, 130, 40), 0);
}

// Icon and label of one row; the label ends before the row's box.
void row(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, qreal iconX, qreal labelX,
         qreal iconSize = 22, int fontSize = 14)
{
    const QRectF box = boxRect(entry);
    const qreal cy = box.center().y();
    RowIcons::draw(p, QRectF(iconX, cy - iconSize / 2, iconSize, iconSize), text(entry.label));
    const QFont font = Paint::sans(fontSize, true);
    const QFontMetricsF metrics(font);
    const QString label = text(entry.label);
    if (labelX + metrics.horizontalAdvance(label) > box.left() - 3)
        crowded << label;
    p.setFont(font);
    p.setPen(kLabelInk);
    p.drawText(QRectF(labelX, cy - 12, box.left() - labelX, 24), Qt::AlignLeft | Qt::AlignVCenter,
               label);
}

void redName(QPainter &p, const QRectF &r, const QString &name, int size = 14)
{
    Paint::outlinedText(p, r, Qt::AlignCenter, name, Paint::serif(size, true), kNameRed,
                        QColor(250, 236, 200, 200), 1.2);
}

// A faded ink drawing of a war camp along the bottom of the parchment.
void inkCamp(QPainter &p, const QRectF &r)
{
    QImage layer = Paint::canvas(int(r.width()), int(r.height()));
    QPainter ink(&layer);
    ink.setRenderHint(QPainter::Antialiasing);
    const QColor solid(0, 0, 0);
    const qreal w = r.width();
    const qreal h = r.height();
    Scenery::ridge(ink, w, h * 0.86, h * 0.08, h, solid, solid, 77, 20);
    Scenery::tower(ink, QRectF(w * 0.06, h * 0.08, 26, h * 0.82), solid);
    Scenery::tower(ink, QRectF(w * 0.9, h * 0.18, 22, h * 0.72), solid);
    // A palisade of sharpened stakes between the huts.
    for (qreal x = w * 0.1; x < w * 0.9; x += 7) {
        const qreal top = h * (0.6 + 0.06 * std::sin(x * 0.05));
        QPainterPath stake;
        stake.moveTo(x, h * 0.9);
        stake.lineTo(x, top + 4);
        stake.lineTo(x + 2.5, top);
        stake.lineTo(x + 5, top + 4);
        stake.lineTo(x + 5, h * 0.9);
        stake.closeSubpath();
        ink.setPen(Qt::NoPen);
        ink.setBrush(solid);
        ink.drawPath(stake);
    }
    for (const qreal x : {0.2, 0.34, 0.5, 0.64, 0.78})
        Scenery::hut(ink, QPointF(w * x, h * 0.62), 36 + 10 * std::sin(x * 20), solid);
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient sepia(QPointF(0, 0), QPointF(0, h));
    sepia.setColorAt(0, QColor(110, 70, 30, 0));
    sepia.setColorAt(0.4, QColor(110, 70, 30, 70));
    sepia.setColorAt(1, QColor(110, 70, 30, 90));
    ink.fillRect(layer.rect(), sepia);
    // Fade out towards both ends so the drawing melts into the paper.
    ink.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(QPointF(0, 0), QPointF(w, 0));
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(0.18, QColor(0, 0, 0, 255));
    fade.setColorAt(0.82, QColor(0, 0, 0, 255));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    ink.fillRect(layer.rect(), fade);
    ink.end();
    p.drawImage(r.topLeft(), layer);
}

} // namespace

QImage Editors::commandsBackground(QStringList &crowded)
{
    const HotkeyCategory &category = Categories::commands();
    QImage image = frame(101);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    inkCamp(p, QRectF(24, 360, 749, 124));

    // Left, middle and right panels, each holding the rows whose box lies in it.
    const QRectF panels[3] = {QRectF(22, 100, 232, 250), QRectF(264, 100, 232, 250),
                              QRectF(506, 100, 232, 250)};
    for (const QRectF &r : panels)
        panel(p, r);
    for (const QRectF &r : panels) {
        for (const HotkeyEntry &entry : category.entries) {
            if (r.contains(boxRect(entry))) {
                banner(p, r, text(entry.panel));
                break;
            }
        }
        for (const HotkeyEntry &entry : category.entries) {
            if (r.contains(boxRect(entry)))
                row(p, crowded, entry, r.left() + 18, r.left() + 50, 26, 15);
        }
    }
    return image;
}

QImage Editors::heroesBackground(QStringList &crowded)
{
    const HotkeyCategory &category = Categories::heroes();
    QImage image = frame(202);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF panels[4] = {QRectF(20, 72, 354, 190), QRectF(406, 72, 354, 190),
                              QRectF(20, 274, 354, 186), QRectF(406, 274, 354, 186)};
    const QFont extraFont = Paint::sans(12, true);
    const QString extra = QStringLiteral("升级·施放");
    const QFontMetricsF extraMetrics(extraFont);
    for (const QRectF &r : panels) {
        panel(p, r);
        QString hero;
        for (const HotkeyEntry &entry : category.entries) {
            if (!r.contains(boxRect(entry)))
                continue;
            // The heroes' rows name their hero as the panel.
            hero = text(entry.panel);
            row(p, crowded, entry, r.left() + 92, r.left() + 120, 24, 14);
            // "升级·施放" stands between the label and the box.
            const QRectF box = boxRect(entry);
            const qreal width = extraMetrics.horizontalAdvance(extra);
            p.setFont(extraFont);
            p.setPen(QColor(150, 96, 0));
            p.drawText(QRectF(box.left() - 6 - width, box.top() - 3, width, 24),
                       Qt::AlignLeft | Qt::AlignVCenter, extra);
            const QFontMetricsF labelMetrics(Paint::sans(14, true));
            if (r.left() + 120 + labelMetrics.horizontalAdvance(text(entry.label)) >
                box.left() - 10 - width)
                crowded << text(entry.label);
        }
        const qreal blockTop = r.center().y() - 50;
        Portraits::draw(p, QRectF(r.left() + 12, blockTop, 68, 78), hero);
        redName(p, QRectF(r.left() + 4, blockTop + 80, 84, 20), hero);
    }
    return image;
}

QImage Editors::unitsBackground(QStringList &crowded)
{
    const HotkeyCategory &category = Categories::units();
    QImage image = frame(303);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF left(14, 58, 248, 400);
    const QRectF middle(272, 58, 228, 400);
    const QRectF right(510, 58, 250, 400);
    for (const QRectF &r : {left, middle, right}) {
        panel(p, r);
        for (const HotkeyEntry &entry : category.entries) {
            if (r.contains(boxRect(entry))) {
                banner(p, r, text(entry.panel));
                break;
            }
        }
    }

    // Left: the spellcasters, each beside its group of rows, in table order.
    QStringList casters;
    for (const HotkeyEntry &entry : category.entries) {
        if (left.contains(boxRect(entry)) && !casters.contains(text(entry.owner)))
            casters << text(entry.owner);
    }
    for (const QString &owner : casters) {
        qreal top = 1e9, bottom = 0;
        for (const HotkeyEntry &entry : category.entries) {
            if (text(entry.owner) == owner && left.contains(boxRect(entry))) {
                top = std::min(top, qreal(entry.top()));
                bottom = std::max(bottom, qreal(entry.top() + kBoxHeight));
                row(p, crowded, entry, left.left() + 62, left.left() + 90, 22, 14);
            }
        }
        const qreal cy = (top + bottom) / 2;
        Portraits::draw(p, QRectF(left.left() + 8, cy - 36, 46, 52), owner);
        redName(p, QRectF(left.left() + 2, cy + 16, 58, 18), owner, 13);
    }

    // Middle: one unit per row, its portrait and name at the left.
    for (const HotkeyEntry &entry : category.entries) {
        if (!middle.contains(boxRect(entry)))
            continue;
        const qreal cy = entry.top() + kBoxHeight / 2.0;
        Portraits::draw(p, QRectF(middle.left() + 10, cy - 30, 46, 50), text(entry.owner));
        redName(p, QRectF(middle.left() + 4, cy + 20, 58, 18), text(entry.owner), 13);
        row(p, crowded, entry, middle.left() + 68, middle.left() + 96, 22, 14);
    }

    // Right: the peon, centred beside the buildings he raises.
    qreal firstRow = 1e9, lastRow = 0;
    QString builder;
    for (const HotkeyEntry &entry : category.entries) {
        if (right.contains(boxRect(entry))) {
            firstRow = std::min(firstRow, qreal(entry.top()));
            lastRow = std::max(lastRow, qreal(entry.top() + kBoxHeight));
            builder = text(entry.owner);
        }
    }
    const qreal builderCentre = (firstRow + lastRow) / 2;
    Portraits::draw(p, QRectF(right.left() + 8, builderCentre - 46, 56, 66), builder);
    redName(p, QRectF(right.left() + 4, builderCentre + 22, 64, 18), builder, 13);
    for (const HotkeyEntry &entry : category.entries) {
        if (right.contains(boxRect(entry)))
            row(p, crowded, entry, right.left() + 72, right.left() + 100, 22, 14);
    }
    return image;
}

QImage Editors::buildingsBackground(QStringList &crowded)
{
    const HotkeyCategory &category = Categories::buildings();
    QImage image = frame(404);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The panel grid: four columns of two panels each.
    const QRectF panels[8] = {QRectF(41, 78, 160, 279),  QRectF(41, 366, 160, 108),
                              QRectF(226, 78, 160, 279), QRectF(226, 366, 160, 108),
                              QRectF(411, 78, 160, 160), QRectF(411, 246, 160, 228),
                              QRectF(596, 78, 160, 160), QRectF(596, 246, 160, 228)};
    for (const QRectF &r : panels) {
        panel(p, r);
        QString heading;
        for (const HotkeyEntry &entry : category.entries) {
            if (!r.contains(boxRect(entry)))
                continue;
            heading = text(entry.panel);
            row(p, crowded, entry, r.left() + 8, r.left() + 32, 20, 13);
        }
        RowIcons::draw(p, QRectF(r.left() + 8, r.top() + 7, 22, 22), heading);
        Paint::outlinedText(p, QRectF(r.left() + 36, r.top() + 6, r.width() - 44, 24),
                            Qt::AlignLeft | Qt::AlignVCenter, heading, Paint::serif(15, true),
                            kNameRed, QColor(250, 236, 200, 200), 1.2);
        QColor rule = kPanelRim;
        rule.setAlpha(120);
        p.setPen(QPen(rule, 1));
        p.drawLine(QPointF(r.left() + 8, r.top() + 33), QPointF(r.right() - 8, r.top() + 33));
    }
    return image;
}
