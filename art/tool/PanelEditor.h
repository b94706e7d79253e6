#pragma once

#include <QImage>
#include <QStringList>

#include <cstdint>

struct HotkeyCategory;

// A commands, units or buildings screen painted from its table's panels:
// every panel with its heading, every row with its icon and label beside
// its box. Adds to crowded every label that would run into its box, and
// every row whose box lies in no panel.
namespace PanelEditor {

QImage background(const HotkeyCategory &category, std::uint32_t seed, QStringList &crowded);

} // namespace PanelEditor
