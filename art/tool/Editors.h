#pragma once

#include <QImage>
#include <QStringList>

struct HotkeyCategory;

// The four editor backgrounds, 800 x 551: panels, portraits, icons and
// labels painted around the places the entry boxes will take.
namespace Editors {

// Each adds to crowded every label that would run into its own entry box;
// the tool refuses to write pictures with such labels.
QImage commandsBackground(QStringList &crowded);
QImage heroesBackground(QStringList &crowded);
QImage unitsBackground(QStringList &crowded);
QImage buildingsBackground(QStringList &crowded);

} // namespace Editors
