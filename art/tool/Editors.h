#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

struct HotkeyCategory;

// The editor backgrounds, 800 x 551: panels, portraits, icons and labels
// painted around the places the entry boxes will take.
namespace Editors {

// The file the category's screen loads.
QString fileName(const HotkeyCategory &category);

// Adds to crowded every label that would run into its own entry box; the
// tool refuses to write pictures with such labels.
QImage background(const HotkeyCategory &category, QStringList &crowded);

} // namespace Editors
