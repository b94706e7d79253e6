#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
struct Race;

// The backgrounds of the main menu, the race menus and the help page.
namespace Menus {

QImage mainBackground();     // 517 x 384
QImage categoryBackground(); // 602 x 403, the Orc's race menu
QImage helpBackground();     // 400 x 444
QImage gridBackground();     // 360 x 316, the 网格 choices' screen

// A race's menu, 602 x 403: the Orc's above, or the race's own scene
// behind the same panel of buttons.
QImage raceMenuBackground(const Race &race);
// The file the race's menu loads.
QString raceMenuFile(const Race &race);

// What the four buttons of a race's menu cover, top to bottom.
QStringList descriptions(const Race &race);

// The panel every race menu shares: the places of the four category
// buttons with their captions, and the bed of the back button.
void categoryPanel(QPainter &p, const QColor &fill, const QColor &rim, const QColor &glow,
                   const QStringList &descriptions);

} // namespace Menus
