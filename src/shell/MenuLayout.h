#pragma once

#include "HotkeyCategory.h"

// A menu screen as data: its size, background, pictures and picture buttons,
// and where each button leads. Geometry is in twips, 15 to the pixel.

struct LayoutPicture
{
    int number; // the picture is named Image<number>
    int leftTwips;
    int topTwips;
    int widthTwips;
    int heightTwips;
    const char *resource; // file name under :/art/
};

// What a click on a button's twin does: leave this screen (hide or unload)
// and show the next one, end the program, or a step of the screen's own
// (MenuScreen::ownStep()), numbered by the screen.
struct ButtonStep
{
    enum class Kind
    {
        None,
        Navigate,
        Exit,
        Own,
    };
    enum class Leave
    {
        Hide,
        Unload,
    };

    Kind kind;
    Leave leave;
    const char *next; // screen name (UTF-8); only for Navigate
    int own = 0;      // only for Own
};

constexpr ButtonStep noAction()
{
    return {ButtonStep::Kind::None, ButtonStep::Leave::Hide, nullptr};
}
constexpr ButtonStep hideAndShow(const char *next)
{
    return {ButtonStep::Kind::Navigate, ButtonStep::Leave::Hide, next};
}
constexpr ButtonStep unloadAndShow(const char *next)
{
    return {ButtonStep::Kind::Navigate, ButtonStep::Leave::Unload, next};
}
constexpr ButtonStep exitProgramStep()
{
    return {ButtonStep::Kind::Exit, ButtonStep::Leave::Unload, nullptr};
}
constexpr ButtonStep ownStep(int number)
{
    return {ButtonStep::Kind::Own, ButtonStep::Leave::Unload, nullptr, number};
}

struct LayoutButton
{
    int normal;
    int twin;
    int companion; // 0: none
    ButtonStep step;
};

struct MenuLayout
{
    const char *name; // the screen's Chinese name (UTF-8)
    int widthTwips;
    int heightTwips;
    const char *background;        // file name under :/art/
    Table<LayoutPicture> pictures; // bottom to top
    Table<LayoutButton> buttons;   // in hover order
    int closeTwin;                 // the button whose step a close request takes
};

struct Race;

namespace MenuLayouts {

const MenuLayout &mainMenu();
// A race's category menu: the same buttons and places for every race, each
// leading to that race's editors, on the race's own background.
const MenuLayout &raceMenu(const Race &race);
// The Orc's, the program's first.
const MenuLayout &categoryMenu();
const MenuLayout &help();
// 网格: the grid choices, each a step of the screen's own numbered as
// GridScreen::Choice, and 取消.
const MenuLayout &gridChoice();

} // namespace MenuLayouts
