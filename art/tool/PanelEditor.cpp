#include "PanelEditor.h"

#include "EditorParts.h"
#include "InkScenes.h"
#include "Paint.h"
#include "Portraits.h"
#include "RowIcons.h"

#include "HotkeyCategory.h"

#include <QPainter>

#include <algorithm>

using namespace EditorParts;

namespace {

QRectF rectOf(const EditorPanel &panel)
{
    return QRectF(panel.left(), panel.top(), panel.width(), panel.height());
}

// A unit or hero with a look of its own shows its face; anything else, such
// as a building or a builder's list, its symbol.
void iconOrFace(QPainter &p, const QRectF &square, const QString &name, const char *raceId)
{
    if (Portraits::has(name)) {
        const qreal extra = square.width() * 0.1;
        Portraits::draw(p, square.adjusted(0, -extra, 0, extra), name, raceId);
    } else {
        RowIcons::draw(p, square, name);
    }
}

// Commands: a gold banner, then large rows.
void commandsPanel(QPainter &p, QStringList &crowded, const HotkeyCategory &category,
                   const EditorPanel &panel)
{
    const QRectF r = rectOf(panel);
    EditorParts::panel(p, r);
    banner(p, r, text(panel.heading));
    for (const HotkeyEntry &entry : category.entries) {
        if (r.contains(boxRect(entry)))
            row(p, crowded, entry, r.left() + 18, r.left() + 50, 26, 15);
    }
}

// Units and buildings: the unit's face or the building's symbol beside a red
// heading, then compact rows. A row that belongs to another unit than the
// panel's (the militia's, an upgraded hall's) names it before its box.
void unitPanel(QPainter &p, QStringList &crowded, const HotkeyCategory &category,
               const EditorPanel &panel)
{
    const QRectF r = rectOf(panel);
    const QString heading = text(panel.heading);
    EditorParts::panel(p, r);
    const QFont ownerFont = Paint::sans(11, true);
    for (const HotkeyEntry &entry : category.entries) {
        if (!r.contains(boxRect(entry)))
            continue;
        const qreal cy = boxRect(entry).center().y();
        iconOrFace(p, QRectF(r.left() + 8, cy - 10, 20, 20), text(entry.label), category.raceId);
        label(p, crowded, entry, r.left() + 33, 13);
        if (*entry.owner)
            note(p, crowded, entry, text(entry.owner), r.left() + 33, 13, ownerFont, 5);
    }
    iconOrFace(p, QRectF(r.left() + 8, r.top() + 7, 22, 22), heading, category.raceId);
    redHeading(p, r, heading, r.left() + 36);
}

} // namespace

QImage PanelEditor::background(const HotkeyCategory &category, std::uint32_t seed,
                               QStringList &crowded)
{
    const EditorSize size = category.size;
    QImage image = frame(seed, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const bool commands = category.kind == CategoryKind::Commands;
    // The race's home in ink below the lowest panel, where there is room.
    qreal bottom = 0;
    for (const EditorPanel &panel : category.panels)
        bottom = std::max(bottom, rectOf(panel).bottom());
    const qreal inkBottom = size.height - 62;
    const qreal inkTop = std::max(bottom + 8, qreal(size.height - 206));
    if (inkBottom - inkTop >= 80)
        InkScenes::draw(p, QRectF(24, inkTop, size.width - 48, inkBottom - inkTop),
                        category.raceId);
    for (const EditorPanel &panel : category.panels) {
        if (commands)
            commandsPanel(p, crowded, category, panel);
        else
            unitPanel(p, crowded, category, panel);
    }
    for (const HotkeyEntry &entry : category.entries) {
        const auto holds = [&entry](const EditorPanel &panel) {
            return rectOf(panel).contains(boxRect(entry));
        };
        if (std::count_if(category.panels.begin(), category.panels.end(), holds) != 1)
            crowded << text(entry.label) + QStringLiteral(" (in no panel, or in two)");
    }
    return image;
}
