#include "MenuLayout.h"

#include <array>

namespace {

constexpr const char kMainMenu[] = "主菜单";
constexpr const char kCategoryMenu[] = "副菜单";
constexpr const char kHelp[] = "帮助";

// The twins whose step a close request takes: close, back and close.
constexpr int kMainMenuClose = 10;
constexpr int kCategoryMenuClose = 10;
constexpr int kHelpClose = 2;

// clang-format off
constexpr std::array<LayoutPicture, 15> kMainMenuPictures{{
    {1,  240,  4680, 1530, 570,  "race_orc.gif"},
    {5,  240,  4680, 1530, 570,  "race_orc_red.gif"},
    {2,  2160, 4680, 1530, 570,  "race_undead.gif"},
    {6,  2160, 4680, 1530, 570,  "race_undead_red.gif"},
    {4,  4080, 4680, 1530, 570,  "race_human.gif"},
    {7,  4080, 4680, 1530, 570,  "race_human_red.gif"},
    {3,  6000, 4680, 1530, 570,  "race_nightelf.gif"},
    {8,  6000, 4680, 1530, 570,  "race_nightelf_red.gif"},
    {13, 2400, 120,  3090, 4470, "sketch_undead.jpg"},
    {14, 2400, 120,  3090, 4455, "sketch_human.jpg"},
    {15, 2400, 120,  3090, 4470, "sketch_nightelf.jpg"},
    {11, 6960, 240,  225,  255,  "help.gif"},
    {12, 6960, 240,  225,  255,  "help_red.gif"},
    {9,  7320, 240,  225,  255,  "close.gif"},
    {10, 7320, 240,  225,  255,  "close_red.gif"},
}};

constexpr std::array<LayoutButton, 6> kMainMenuButtons{{
    {1,  5,  0,  hideAndShow(kCategoryMenu)},
    {2,  6,  13, noAction()},
    {4,  7,  14, noAction()},
    {3,  8,  15, noAction()},
    {11, 12, 0,  hideAndShow(kHelp)},
    {9,  10, 0,  exitProgramStep()},
}};

constexpr std::array<LayoutPicture, 10> kCategoryMenuPictures{{
    {1,  1320, 600,  1530, 570, "category_commands.gif"},
    {2,  1320, 600,  1530, 570, "category_commands_bright.gif"},
    {3,  1320, 1800, 1530, 570, "category_heroes.gif"},
    {4,  1320, 1800, 1530, 570, "category_heroes_bright.gif"},
    {5,  1320, 3120, 1530, 570, "category_buildings.gif"},
    {6,  1320, 3120, 1530, 570, "category_buildings_bright.gif"},
    {7,  1320, 4320, 1530, 570, "category_units.gif"},
    {8,  1320, 4320, 1530, 570, "category_units_bright.gif"},
    {9,  7200, 5040, 1200, 510, "back.jpg"},
    {10, 7200, 5040, 1200, 510, "back_bright.jpg"},
}};

constexpr std::array<LayoutButton, 5> kCategoryMenuButtons{{
    {1, 2,  0, unloadAndShow("兽族命令")},
    {3, 4,  0, unloadAndShow("兽族英雄")},
    {5, 6,  0, unloadAndShow("兽族建筑")},
    {7, 8,  0, unloadAndShow("兽族单位")},
    {9, 10, 0, hideAndShow(kMainMenu)},
}};

constexpr std::array<LayoutPicture, 2> kHelpPictures{{
    {1, 5640, 120, 225, 255, "close.gif"},
    {2, 5640, 120, 225, 255, "close_red.gif"},
}};

constexpr std::array<LayoutButton, 1> kHelpButtons{{
    {1, 2, 0, unloadAndShow(kMainMenu)},
}};
// clang-format on

// Every button names pictures of its own screen, and the close request takes
// the step of one of the screen's buttons.
template <std::size_t P, std::size_t B>
constexpr bool buttonsFitPictures(const std::array<LayoutPicture, P> &pictures,
                                  const std::array<LayoutButton, B> &buttons, int closeTwin)
{
    auto placed = [&pictures](int number) {
        for (const LayoutPicture &picture : pictures) {
            if (picture.number == number)
                return true;
        }
        return false;
    };
    bool closeFound = false;
    for (const LayoutButton &button : buttons) {
        if (!placed(button.normal) || !placed(button.twin))
            return false;
        if (button.companion != 0 && !placed(button.companion))
            return false;
        closeFound = closeFound || button.twin == closeTwin;
    }
    return closeFound;
}

static_assert(buttonsFitPictures(kMainMenuPictures, kMainMenuButtons, kMainMenuClose));
static_assert(buttonsFitPictures(kCategoryMenuPictures, kCategoryMenuButtons, kCategoryMenuClose));
static_assert(buttonsFitPictures(kHelpPictures, kHelpButtons, kHelpClose));

constexpr MenuLayout kMainMenuLayout{kMainMenu,
                                     7755,
                                     5745,
                                     "main_background.jpg",
                                     Table<LayoutPicture>::of(kMainMenuPictures),
                                     Table<LayoutButton>::of(kMainMenuButtons),
                                     kMainMenuClose};

constexpr MenuLayout kCategoryMenuLayout{kCategoryMenu,
                                         9015,
                                         6030,
                                         "category_background.jpg",
                                         Table<LayoutPicture>::of(kCategoryMenuPictures),
                                         Table<LayoutButton>::of(kCategoryMenuButtons),
                                         kCategoryMenuClose};

constexpr MenuLayout kHelpLayout{kHelp,
                                 5985,
                                 6675,
                                 "help_background.jpg",
                                 Table<LayoutPicture>::of(kHelpPictures),
                                 Table<LayoutButton>::of(kHelpButtons),
                                 kHelpClose};

} // namespace

namespace MenuLayouts {

const MenuLayout &mainMenu()
{
    return kMainMenuLayout;
}

const MenuLayout &categoryMenu()
{
    return kCategoryMenuLayout;
}

const MenuLayout &help()
{
    return kHelpLayout;
}

} // namespace MenuLayouts
