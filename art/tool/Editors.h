#pragma once

#include <QImage>

struct HotkeyCategory;

// The four editor backgrounds, 800 x 551: panels, portraits, icons and
// labels painted around the places the entry boxes will take.
namespace Editors {

QImage commandsBackground();
QImage heroesBackground();
QImage unitsBackground();
QImage buildingsBackground();

// Places where a painted label would run into its own entry box, by
// label; empty when every label fits. The tool refuses to write then.
QStringList crowdedLabels();

} // namespace Editors
