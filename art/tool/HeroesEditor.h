#pragma once

#include <QImage>
#include <QStringList>

#include <cstdint>

struct HotkeyCategory;

// A heroes screen of any race: four heroes two by two, each panel with the
// hero's portrait and red name beside the rows of the hero's skills, whose
// boxes stand in two columns: 升级 (the learn card) left of 施放 (the cast).
namespace HeroesEditor {

QImage background(const HotkeyCategory &category, std::uint32_t seed, QStringList &crowded);

} // namespace HeroesEditor
