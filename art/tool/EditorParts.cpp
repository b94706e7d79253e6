/*
 * Holds the shared painting steps for editor backgrounds. frame() makes the whole base image, and
 * the other painting functions then draw on it through the caller's QPainter. Rows take their
 * place from the entry's box: boxRect gives the rectangle, icon and label are centred on its
 * height, and text must end before its left edge. Labels that do not fit are still painted, but
 * their text is added to the caller's crowded list, so the caller decides what to do about them.
 */
#include "EditorParts.h"

#include "Paint.h"
#include "RowIcons.h"
#include "ScreenLayout.h"

#include "HotkeyCategory.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

QString EditorParts::text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QRectF EditorParts::boxRect(const HotkeyEntry &entry)
{
    // Only the position comes from the entry; the box size is the same for every row.
    return QRectF(entry.left(), entry.top(), kBoxWidth, kBoxHeight);
}

QRectF EditorParts::parchment(EditorSize size)
{
    // Leaves 10 pixels at the sides and 56 at top and bottom. For a 797 x 546 screen the sheet
    // covers y 56 to 490, between the bronze rules that frame() centres on y 50 and 497.
    return QRectF(10, 56, size.width - 20, size.height - 112);
}

QImage EditorParts::frame(std::uint32_t seed, EditorSize size)
{
    // The extra 3 and 5 pixels are covered by stone only. Rules, beds and parchment are placed
    // from size itself, so they stay in line with the controls.
    const int width = size.width + 3;
    const int height = size.height + 5;
    QImage image = Paint::canvas(width, height, QColor(40, 34, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Paint::stone(p, QRectF(0, 0, width, height), QColor(52, 44, 38), seed);

    // Bronze rules under the header and above the footer.
    for (const qreal y : {50.0, qreal(size.height - 49)}) {
        QLinearGradient rule(QPointF(0, y - 2), QPointF(0, y + 2));
        rule.setColorAt(0, QColor(240, 196, 110));
        rule.setColorAt(1, QColor(90, 56, 22));
        p.fillRect(QRectF(8, y - 1.5, size.width - 16, 3), rule);
    }
    // A dark bed behind the title plate.
    Paint::panel(p, ScreenLayout::rectOf(editorTitle(size)).adjusted(-24, -4, 24, 4),
                 QColor(16, 12, 10, 170), QColor(170, 120, 56, 200), 10);
    // And behind the bottom bar.
    for (const ScreenRect &r : {editorRestore(size), editorOk(size), editorCancel(size)}) {
        Paint::panel(p, ScreenLayout::rectOf(r).adjusted(-4, -4, 4, 4), QColor(12, 10, 8, 150),
                     QColor(150, 104, 48, 160), 7);
    }

    // The parchment takes seed + 1 and the grain seed + 2, so base seeds of different screens need
    // to lie at least 3 apart to share none of them.
    Paint::parchment(p, parchment(size), seed + 1);
    p.end();
    // Grain works on the finished image itself, not through a painter, so the painter is ended
    // first and the grain lies over stone, panels and parchment alike.
    Paint::grain(image, 5, seed + 2);
    return image;
}

void EditorParts::panel(QPainter &p, const QRectF &r)
{
    Paint::panel(p, r, kPanelFill, kPanelRim, 9);
}

void EditorParts::banner(QPainter &p, const QRectF &panelRect, const QString &title)
{
    const QRectF r(panelRect.left() + 10, panelRect.top() + 8, panelRect.width() - 20, 26);
    Paint::panel(p, r, QColor(44, 28, 16, 230), QColor(200, 150, 70), 5);
    Paint::goldText(p, r.adjusted(0, 0, 0, -1), Qt::AlignCenter, title, Paint::serif(16, true),
                    QColor(255, 222, 130), QColor(190, 130, 40), 0);
}

void EditorParts::row(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, qreal iconX,
                      qreal labelX, qreal iconSize, int fontSize)
{
    const qreal cy = boxRect(entry).center().y();
    RowIcons::draw(p, QRectF(iconX, cy - iconSize / 2, iconSize, iconSize), text(entry.label));
    label(p, crowded, entry, labelX, fontSize);
}

void EditorParts::label(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, qreal labelX,
                        int fontSize)
{
    const QRectF box = boxRect(entry);
    const qreal cy = box.center().y();
    const QFont font = Paint::sans(fontSize, true);
    const QFontMetricsF metrics(font);
    const QString label = text(entry.label);
    // The width is measured with the very font used for drawing. A label has to end at least 3
    // pixels before the box.
    if (labelX + metrics.horizontalAdvance(label) > box.left() - 3)
        crowded << label;
    p.setFont(font);
    p.setPen(kLabelInk);
    p.drawText(QRectF(labelX, cy - 12, box.left() - labelX, 24), Qt::AlignLeft | Qt::AlignVCenter,
               label);
}

void EditorParts::note(QPainter &p, QStringList &crowded, const HotkeyEntry &entry,
                       const QString &note, qreal labelX, int labelSize, const QFont &font,
                       qreal gap)
{
    const QRectF box = boxRect(entry);
    const qreal width = QFontMetricsF(font).horizontalAdvance(note);
    p.setFont(font);
    p.setPen(kNoteInk);
    // The note is set so that it ends gap pixels before the box. With the box at 300, a gap of 6
    // and a note 40 wide, it runs from 254 to 294.
    p.drawText(QRectF(box.left() - gap - width, box.top() - 3, width, 24),
               Qt::AlignLeft | Qt::AlignVCenter, note);
    // Measures the label again, so labelSize must be the size the label was painted with. In the
    // example above the label must end by 250, 4 pixels before the note. A label too long for both
    // checks is listed twice if label() ran for the same row.
    const QFontMetricsF labelMetrics(Paint::sans(labelSize, true));
    if (labelX + labelMetrics.horizontalAdvance(text(entry.label)) > box.left() - gap - 4 - width)
        crowded << text(entry.label);
}

void EditorParts::redHeading(QPainter &p, const QRectF &panelRect, const QString &heading,
                             qreal textLeft)
{
    const QRectF &r = panelRect;
    Paint::outlinedText(p, QRectF(textLeft, r.top() + 6, r.right() - 8 - textLeft, 24),
                        Qt::AlignLeft | Qt::AlignVCenter, heading, Paint::serif(15, true), kNameRed,
                        QColor(250, 236, 200, 200), 1.2);
    // Works on a copy, because kPanelRim is shared; the lower alpha makes the rule fainter than
    // the panel's own rim.
    QColor rule = kPanelRim;
    rule.setAlpha(120);
    p.setPen(QPen(rule, 1));
    p.drawLine(QPointF(r.left() + 8, r.top() + 33), QPointF(r.right() - 8, r.top() + 33));
}

void EditorParts::redName(QPainter &p, const QRectF &r, const QString &name, int size)
{
    Paint::outlinedText(p, r, Qt::AlignCenter, name, Paint::serif(size, true), kNameRed,
                        QColor(250, 236, 200, 200), 1.2);
}
