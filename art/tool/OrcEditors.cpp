/*
 * Paints the backgrounds of three Orc hotkey screens: commands, units and buildings. Each function
 * takes its category's table, gets a blank frame, draws panels at fixed rectangles and then fills
 * them with the table's rows. Nothing in the table names a rectangle: a row belongs to the panel
 * whose rectangle contains its entry box, so moving a panel or a box can shift a row to another
 * panel or leave it undrawn. The crowded list is handed through to the row calls.
 */
#include "OrcEditors.h"

#include "EditorParts.h"
#include "InkScenes.h"
#include "Portraits.h"
#include "RowIcons.h"

#include "HotkeyCategory.h"

#include <QPainter>

#include <algorithm>

using namespace EditorParts;

QImage OrcEditors::commandsBackground(QStringList &crowded)
{
    const HotkeyCategory &category = Categories::commands();
    QImage image = frame(101);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The ink strip starts at y 360, ten pixels below the panels, which end at 100 + 250 = 350.
    InkScenes::draw(p, QRectF(24, 360, 749, 124), "orc");

    // Left, middle and right panels, each holding the rows whose box lies in it.
    const QRectF panels[3] = {QRectF(22, 100, 232, 250), QRectF(264, 100, 232, 250),
                              QRectF(506, 100, 232, 250)};
    for (const QRectF &r : panels)
        panel(p, r);
    // The heading comes from the first table row found inside the panel, hence the break; a panel
    // without rows gets no banner.
    for (const QRectF &r : panels) {
        for (const HotkeyEntry &entry : category.entries) {
            if (r.contains(boxRect(entry))) {
                banner(p, r, text(entry.panel));
                break;
            }
        }
        for (const HotkeyEntry &entry : category.entries) {
            // The whole box must lie inside the rectangle. One reaching into the gap between 254
            // and 264 belongs to neither neighbour and is not painted.
            if (r.contains(boxRect(entry)))
                row(p, crowded, entry, r.left() + 18, r.left() + 50, 26, 15);
        }
    }
    return image;
}

QImage OrcEditors::unitsBackground(QStringList &crowded)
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
    // Keeps one name per caster, so a hero with several rows gets one portrait.
    for (const HotkeyEntry &entry : category.entries) {
        if (left.contains(boxRect(entry)) && !casters.contains(text(entry.owner)))
            casters << text(entry.owner);
    }
    for (const QString &owner : casters) {
        // Extreme start values that the group's first row replaces; afterwards they span its
        // highest and lowest box edges.
        qreal top = 1e9, bottom = 0;
        for (const HotkeyEntry &entry : category.entries) {
            // The panel test is repeated because an owner may also have rows elsewhere, which
            // would stretch the span.
            if (text(entry.owner) == owner && left.contains(boxRect(entry))) {
                top = std::min(top, qreal(entry.top()));
                bottom = std::max(bottom, qreal(entry.top() + kBoxHeight));
                row(p, crowded, entry, left.left() + 62, left.left() + 90, 22, 14);
            }
        }
        // Portrait and name form one block around the group's centre: the portrait runs from cy -
        // 36 to cy + 16, where the name begins.
        const qreal cy = (top + bottom) / 2;
        Portraits::draw(p, QRectF(left.left() + 8, cy - 36, 46, 52), owner, "orc");
        redName(p, QRectF(left.left() + 2, cy + 16, 58, 18), owner, 13);
    }

    // Middle: one unit per row, its portrait and name at the left.
    for (const HotkeyEntry &entry : category.entries) {
        if (!middle.contains(boxRect(entry)))
            continue;
        const qreal cy = entry.top() + kBoxHeight / 2.0;
        Portraits::draw(p, QRectF(middle.left() + 10, cy - 30, 46, 50), text(entry.owner), "orc");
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
            // The last row's owner wins, so the rows in this panel must share one owner.
            builder = text(entry.owner);
        }
    }
    const qreal builderCentre = (firstRow + lastRow) / 2;
    Portraits::draw(p, QRectF(right.left() + 8, builderCentre - 46, 56, 66), builder, "orc");
    redName(p, QRectF(right.left() + 4, builderCentre + 22, 64, 18), builder, 13);
    for (const HotkeyEntry &entry : category.entries) {
        if (right.contains(boxRect(entry)))
            row(p, crowded, entry, right.left() + 72, right.left() + 100, 22, 14);
    }
    return image;
}

QImage OrcEditors::buildingsBackground(QStringList &crowded)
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
    // Columns start 185 apart and are 160 wide, and each ends at y 474, split either 279 over 108
    // or 160 over 228.
    for (const QRectF &r : panels) {
        panel(p, r);
        QString heading;
        for (const HotkeyEntry &entry : category.entries) {
            if (!r.contains(boxRect(entry)))
                continue;
            heading = text(entry.panel);
            row(p, crowded, entry, r.left() + 8, r.left() + 32, 20, 13);
        }
        // Drawn after the loop because the heading is only known from the rows.
        RowIcons::draw(p, QRectF(r.left() + 8, r.top() + 7, 22, 22), heading);
        redHeading(p, r, heading, r.left() + 36);
    }
    return image;
}
