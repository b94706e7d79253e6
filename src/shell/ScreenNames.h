#pragma once

#include <QString>

// Screens are known by their Chinese names: these are the main menu, help
// and the Orc's, which the program starts with; every race's menu and
// editors are named in the race list and the category tables.
namespace ScreenNames {

inline QString mainMenu()
{
    return QStringLiteral("主菜单");
}
inline QString categoryMenu()
{
    return QStringLiteral("副菜单");
}
inline QString help()
{
    return QStringLiteral("帮助");
}
inline QString grid()
{
    return QStringLiteral("网格");
}
inline QString commands()
{
    return QStringLiteral("兽族命令");
}
inline QString heroes()
{
    return QStringLiteral("兽族英雄");
}
inline QString units()
{
    return QStringLiteral("兽族单位");
}
inline QString buildings()
{
    return QStringLiteral("兽族建筑");
}

} // namespace ScreenNames
