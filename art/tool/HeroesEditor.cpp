#include "HeroesEditor.h"

#include "EditorParts.h"
#include "Paint.h"
#include "Portraits.h"

#include "HotkeyCategory.h"

#include <QPainter>

#include <cstring>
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

bool feeds(const HotkeyCategory &category, int box, const char *key)
{
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind != RecipeLine::Kind::Key || std::strcmp(line.literal, key) != 0)
            continue;
        for (int k = 0; k < line.boxCount; ++k) {
            if (line.boxes[std::size_t(k)] == box)
                return true;
        }
    }
    return false;
}

// What the box sets: a skill the hero casts is learnt and cast with its
// letter; a passive one is only learnt.
QString purpose(const HotkeyCategory &category, int box)
{
    const bool learnt = feeds(category, box, "Researchhotkey=");
    const bool cast = feeds(category, box, "Hotkey=");
    if (learnt && cast)
        return QStringLiteral("升级·施放");
    return learnt ? QStringLiteral("升级") : QStringLiteral("施放");
}

} // namespace

QImage HeroesEditor::background(const HotkeyCategory &category, std::uint32_t seed,
                                QStringList &crowded)
{
    QImage image = frame(seed, category.size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QFont noteFont = Paint::sans(12, true);
    for (const QRectF &r : panelsOf(category)) {
        panel(p, r);
        QString hero;
        for (const HotkeyEntry &entry : category.entries) {
            if (!r.contains(boxRect(entry)))
                continue;
            // The heroes' rows name their hero as the panel.
            hero = text(entry.panel);
            row(p, crowded, entry, r.left() + 92, r.left() + 120, 24, 14);
            note(p, crowded, entry, purpose(category, entry.box), r.left() + 120, 14, noteFont, 6);
        }
        const qreal blockTop = r.center().y() - 50;
        Portraits::draw(p, QRectF(r.left() + 12, blockTop, 68, 78), hero, category.raceId);
        redName(p, QRectF(r.left() + 4, blockTop + 80, 84, 20), hero);
    }
    return image;
}
