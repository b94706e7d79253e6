#pragma once

#include <QImage>
#include <QString>

struct HotkeyCategory;
struct Race;

// The picture buttons: plates with transparent ends, the small square
// buttons and the rectangular bar buttons, each with its highlighted twin.
namespace Buttons {

enum class Look
{
    Normal,
    Highlighted
};

// 102 x 38 race plate: dark blue-grey with the race's short name in pale
// letters, or red.
QImage racePlate(const Race &race, Look look);
// The same plate with any short name: the main menu's 网格.
QImage menuPlate(const QString &name, Look look);

// 102 x 38 bronze category plate: dim gold letters, or bright ones.
QImage categoryPlate(const QString &name, Look look);
// An editor's title: the bright plate with its screen's name (兽族命令),
// lettered at one size for every screen.
QImage titlePlate(const HotkeyCategory &category);

// 15 x 17 dark square with a gold (or red) "?" or "X".
QImage helpButton(Look look);
QImage closeButton(Look look);

// A rectangular button of the given size: caption on a dark plate.
QImage barButton(int width, int height, const QString &caption, Look look);

} // namespace Buttons
