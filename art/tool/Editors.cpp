#include "Editors.h"

#include "HeroesEditor.h"
#include "OrcEditors.h"
#include "PanelEditor.h"

#include "HotkeyCategory.h"
#include "Race.h"

#include <cstdint>

namespace {

// Every screen its own parchment: the Orc's keep the seeds they were drawn
// with (101 to 404), the other races' follow on in thousands.
std::uint32_t seedOf(const HotkeyCategory &category)
{
    const auto &races = Races::all();
    std::uint32_t race = 0;
    while (race < races.size() && &races[race] != &Races::of(category))
        ++race;
    std::uint32_t kind = 4;
    switch (category.kind) {
    case CategoryKind::Commands:
    case CategoryKind::Items:
        kind = 1;
        break;
    case CategoryKind::Heroes:
        kind = 2;
        break;
    case CategoryKind::Units:
        kind = 3;
        break;
    case CategoryKind::Buildings:
        break;
    }
    return kind * 101 + race * 1000;
}

} // namespace

QString Editors::fileName(const HotkeyCategory &category)
{
    return QString::fromLatin1(category.id) + QStringLiteral("_background.jpg");
}

QImage Editors::background(const HotkeyCategory &category, QStringList &crowded)
{
    const std::uint32_t seed = seedOf(category);
    if (category.kind == CategoryKind::Heroes)
        return HeroesEditor::background(category, seed, crowded);
    if (category.panels.size > 0)
        return PanelEditor::background(category, seed, crowded);
    // Tables without panels are the Orc's, painted by hand.
    switch (category.kind) {
    case CategoryKind::Commands:
        return OrcEditors::commandsBackground(crowded);
    case CategoryKind::Units:
        return OrcEditors::unitsBackground(crowded);
    default:
        return OrcEditors::buildingsBackground(crowded);
    }
}
