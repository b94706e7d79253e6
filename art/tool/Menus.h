#pragma once

#include <QImage>

// The backgrounds of the main menu, the category menu and the help page.
namespace Menus {

QImage mainBackground();     // 517 x 384
QImage categoryBackground(); // 602 x 403
QImage helpBackground();     // 400 x 444

} // namespace Menus
