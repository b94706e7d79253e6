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
// and show the next one, or end the program.
struct ButtonStep
{
    enum class Kind
    {
        None,
        Navigate,
        Exit,
    };
    enum class Leave
    {
        Hide,
        Unload,
    };

    Kind kind;
    Leave leave;
    const char *next; // screen name (UTF-8); only for Navigate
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

} // namespace MenuLayouts
