#include "HeroesEditor.h"

#include "EditorParts.h"
#include "Paint.h"
#include "Portraits.h"

#include "HotkeyCategory.h"

#include <QPainter>

#include <algorithm>
#include <vector>

using namespace EditorParts;

namespace {

// The Orc's table carries no panels; its screen has the grid every heroes
// table now gives.
const QRectF kOrcPanels[4] = {QRectF(20, 72, 354, 190), QRectF(406, 72, 354, 190),
                              QRectF(20, 274, 354, 186), QRectF(406, 274, 354, 186)};

std::vector<QRectF> panelsOf(const HotkeyCategory &category)
{
    if (category.panels.size == 0)
        return std::vector<QRectF>(std::begin(kOrcPanels), std::end(kOrcPanels));
    std::vector<QRectF> panels;
    for (const EditorPanel &panel : category.panels)
        panels.emplace_back(panel.left(), panel.top(), panel.width(), panel.height());
    return panels;
}

// The box a row begins with: a skill's learn box, where it has one, left of
// its cast box; else the row's only box.
const HotkeyEntry &firstBoxOf(const HotkeyCategory &category, const HotkeyEntry &row)
{
    for (const HotkeyEntry &entry : category.entries) {
        if (entry.castBox == row.box)
            return entry;
    }
    return row;
}

// A small heading centred over a column of boxes.
void columnHeading(QPainter &p, const QString &heading, qreal boxLeft, qreal firstTop)
{
    p.setFont(Paint::sans(12, true));
    p.setPen(kNoteInk);
    p.drawText(QRectF(boxLeft - 10, firstTop - 21, kBoxWidth + 20, 18),
               Qt::AlignHCenter | Qt::AlignBottom, heading);
}

} // namespace

QImage HeroesEditor::background(const HotkeyCategory &category, std::uint32_t seed,
                                QStringList &crowded)
{
    QImage image = frame(seed, category.size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    for (const QRectF &r : panelsOf(category)) {
        panel(p, r);
        QString hero;
        qreal firstTop = r.bottom();
        qreal learnLeft = -1;
        qreal castLeft = -1;
        for (const HotkeyEntry &entry : category.entries) {
            const QRectF box = boxRect(entry);
            if (!r.contains(box))
                continue;
            firstTop = std::min(firstTop, box.top());
            // A row is painted once, by its cast box or its only box.
            if (entry.learnBox()) {
                learnLeft = box.left();
                continue;
            }
            // The heroes' rows name their hero as the panel.
            hero = text(entry.panel);
            const HotkeyEntry &first = firstBoxOf(category, entry);
            if (&first != &entry)
                castLeft = box.left();
            row(p, crowded, first, r.left() + 92, r.left() + 120, 24, 14);
        }
        // The learn card's letters stand left of the hero card's.
        if (learnLeft >= 0)
            columnHeading(p, QStringLiteral("升级"), learnLeft, firstTop);
        if (castLeft >= 0)
            columnHeading(p, QStringLiteral("施放"), castLeft, firstTop);
        const qreal blockTop = r.center().y() - 50;
        Portraits::draw(p, QRectF(r.left() + 12, blockTop, 68, 78), hero, category.raceId);
        redName(p, QRectF(r.left() + 4, blockTop + 80, 84, 20), hero);
    }
    return image;
}
