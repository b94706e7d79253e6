/*
 * Describes the menu screens as tables of pictures and buttons and hands them out by reference.
 * The main menu, help and grid are constants whose button tables are checked against their picture
 * tables at compile time. The race menus share one set of places and are filled in from the race
 * list on the first call to raceMenu(), then kept until the program ends. Layouts point at their
 * arrays and strings rather than owning them, so whatever they point at must stay in place as long
 * as they are used.
 */
#include "MenuLayout.h"

#include "Race.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace {

// Each of these is both a layout's name and the target of buttons elsewhere in these tables;
// sharing the constant keeps the two equal.
constexpr const char kMainMenu[] = "主菜单";
constexpr const char kHelp[] = "帮助";
constexpr const char kGrid[] = "网格";

// The twins whose step a close request takes: close, back and close.
constexpr int kMainMenuClose = 10;
constexpr int kCategoryMenuClose = 10;
constexpr int kHelpClose = 2;

// clang-format off
// The neutral buildings' plate and the grid's stand in the title's band
// above the race plates, centred at (323, 258) and (451, 258).
constexpr std::array<LayoutPicture, 16> kMainMenuPictures{{
    {1,  240,  4680, 1530, 570,  "race_orc.gif"},
    {5,  240,  4680, 1530, 570,  "race_orc_red.gif"},
    {2,  2160, 4680, 1530, 570,  "race_undead.gif"},
    {6,  2160, 4680, 1530, 570,  "race_undead_red.gif"},
    {4,  4080, 4680, 1530, 570,  "race_human.gif"},
    {7,  4080, 4680, 1530, 570,  "race_human_red.gif"},
    {3,  6000, 4680, 1530, 570,  "race_nightelf.gif"},
    {8,  6000, 4680, 1530, 570,  "race_nightelf_red.gif"},
    {16, 4080, 3585, 1530, 570,  "race_neutral.gif"},
    {17, 4080, 3585, 1530, 570,  "race_neutral_red.gif"},
    {18, 6000, 3585, 1530, 570,  "grid.gif"},
    {19, 6000, 3585, 1530, 570,  "grid_red.gif"},
    {11, 6960, 240,  225,  255,  "help.gif"},
    {12, 6960, 240,  225,  255,  "help_red.gif"},
    {9,  7320, 240,  225,  255,  "close.gif"},
    {10, 7320, 240,  225,  255,  "close_red.gif"},
}};

// Each row holds normal picture, twin, companion and step. The first two are picture numbers, not
// positions: the human plate is 4 with twin 7, the night elf one 3 with twin 8. The race menu
// names written out here must equal the menuScreen texts of the race list, which raceMenu() uses
// as layout names.
constexpr std::array<LayoutButton, 8> kMainMenuButtons{{
    {1,  5,  0,  hideAndShow("副菜单")},
    {2,  6,  0,  hideAndShow("不死族菜单")},
    {4,  7,  0,  hideAndShow("人族菜单")},
    {3,  8,  0,  hideAndShow("暗夜精灵菜单")},
    {16, 17, 0,  hideAndShow("中立菜单")},
    {18, 19, 0,  hideAndShow(kGrid)},
    {11, 12, 0,  hideAndShow(kHelp)},
    {9,  10, 0,  exitProgramStep()},
}};

// The Orc's; every race's menu takes its first plate from its first
// category's kind (the neutral buildings' items).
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

// Top to bottom: commands, heroes, buildings, units, each leading to the
// race's editor of that category, then back.
constexpr std::array<int, 4> kCategoryMenuTwins{2, 4, 6, 8};
// Going back hides the menu, while its editor buttons unload it. Its twin, 10, is the one a close
// request takes.
constexpr LayoutButton kCategoryMenuBack{9, 10, 0, hideAndShow(kMainMenu)};

constexpr std::array<LayoutPicture, 2> kHelpPictures{{
    {1, 5640, 120, 225, 255, "close.gif"},
    {2, 5640, 120, 225, 255, "close_red.gif"},
}};

constexpr std::array<LayoutButton, 1> kHelpButtons{{
    {1, 2, 0, unloadAndShow(kMainMenu)},
}};

// 网格: five choices and 取消, one under the other, each with what it does
// painted beside it. The choices' steps are numbered as GridScreen::Choice.
constexpr int kGridClose = 12;
// Choice n, counted from 0, has pictures 2n+1 and 2n+2 on one rectangle. The choices are 540 twips
// apart and 480 high, which leaves 4 pixels between them; the last plate is 630 below the one
// before, which leaves 10 and sets it apart.
constexpr std::array<LayoutPicture, 12> kGridPictures{{
    {1,  360, 1260, 3000, 480, "grid_qwerty.jpg"},
    {2,  360, 1260, 3000, 480, "grid_qwerty_bright.jpg"},
    {3,  360, 1800, 3000, 480, "grid_azerty.jpg"},
    {4,  360, 1800, 3000, 480, "grid_azerty_bright.jpg"},
    {5,  360, 2340, 3000, 480, "grid_qwertz.jpg"},
    {6,  360, 2340, 3000, 480, "grid_qwertz_bright.jpg"},
    {7,  360, 2880, 3000, 480, "grid_game.jpg"},
    {8,  360, 2880, 3000, 480, "grid_game_bright.jpg"},
    {9,  360, 3420, 3000, 480, "grid_undo.jpg"},
    {10, 360, 3420, 3000, 480, "grid_undo_bright.jpg"},
    {11, 360, 4050, 3000, 480, "grid_cancel.jpg"},
    {12, 360, 4050, 3000, 480, "grid_cancel_bright.jpg"},
}};

// The row's position and its step number must agree: GridScreen uses its choice as an index into
// the hover pairs and casts the step number to a choice. Step 5 is Cancel, and its twin 12 is
// kGridClose, so closing the window changes nothing.
constexpr std::array<LayoutButton, 6> kGridButtons{{
    {1,  2,  0, ownStep(0)},
    {3,  4,  0, ownStep(1)},
    {5,  6,  0, ownStep(2)},
    {7,  8,  0, ownStep(3)},
    {9,  10, 0, ownStep(4)},
    {11, 12, 0, ownStep(5)},
}};
// clang-format on

// Every button names pictures of its own screen, and the close request takes
// the step of one of the screen's buttons.
template <std::size_t P, std::size_t B>
constexpr bool buttonsFitPictures(const std::array<LayoutPicture, P> &pictures,
                                  const std::array<LayoutButton, B> &buttons, int closeTwin)
{
    // Searches by number, because the main menu's pictures are not listed in number order.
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
        // Zero stands for no companion, so it is not looked up.
        if (button.companion != 0 && !placed(button.companion))
            return false;
        closeFound = closeFound || button.twin == closeTwin;
    }
    // False when no button has the close twin, since a close request would then have no step to
    // take.
    return closeFound;
}

// A wrong picture number in these tables stops the build. The race menus are not among them,
// because their buttons are filled in at run time; a change to kCategoryMenuTwins or the back
// button has to be compared with kCategoryMenuPictures by hand.
static_assert(buttonsFitPictures(kMainMenuPictures, kMainMenuButtons, kMainMenuClose));
static_assert(buttonsFitPictures(kHelpPictures, kHelpButtons, kHelpClose));
static_assert(buttonsFitPictures(kGridPictures, kGridButtons, kGridClose));

// In pixels this is 7755 / 15 = 517 by 5745 / 15 = 383.
constexpr MenuLayout kMainMenuLayout{kMainMenu,
                                     7755,
                                     5745,
                                     "main_background.jpg",
                                     Table<LayoutPicture>::of(kMainMenuPictures),
                                     Table<LayoutButton>::of(kMainMenuButtons),
                                     kMainMenuClose};

constexpr MenuLayout kHelpLayout{kHelp,
                                 5985,
                                 6675,
                                 "help_background.jpg",
                                 Table<LayoutPicture>::of(kHelpPictures),
                                 Table<LayoutButton>::of(kHelpButtons),
                                 kHelpClose};

constexpr MenuLayout kGridLayout{kGrid,
                                 5400,
                                 4740,
                                 "grid_background.jpg",
                                 Table<LayoutPicture>::of(kGridPictures),
                                 Table<LayoutButton>::of(kGridButtons),
                                 kGridClose};

} // namespace

namespace MenuLayouts {

const MenuLayout &mainMenu()
{
    return kMainMenuLayout;
}

// Finds the layout by the race's address, so the argument must be an element of Races::all()
// itself; a copy with the same contents is not recognised and gets the first race's menu.
const MenuLayout &raceMenu(const Race &race)
{
    // Built once for every race, from the race list.
    struct Built
    {
        // These three own the file names that the pictures and the layout refer to by bare
        // pointer, so they must live in the same entry as them.
        QByteArray background;
        QByteArray firstPlate;
        QByteArray firstPlateBright;
        std::array<LayoutPicture, 10> pictures;
        std::array<LayoutButton, 5> buttons;
        MenuLayout layout;
    };
    // Filled on the first call, and const afterwards for a reason: a non-const access to a shared
    // QList may copy its entries, and the copied layouts would still point into the old ones.
    static const QList<Built> built = [] {
        // All entries are created at once, so that none is appended and no growth moves the
        // others.
        QList<Built> layouts(static_cast<qsizetype>(Races::all().size()));
        for (qsizetype r = 0; r < layouts.size(); ++r) {
            const Race &race = Races::all()[static_cast<std::size_t>(r)];
            Built &entry = layouts[r];
            // The Orc's menu keeps the name its picture always had.
            entry.background = &race == &Races::orc()
                                   ? QByteArray("category_background.jpg")
                                   : QByteArray(race.id) + "_menu_background.jpg";
            // A kind id of "commands" gives category_commands.gif and
            // category_commands_bright.gif, the names already in the shared table.
            const QByteArray kind = QByteArray("category_") + race.commands->kindId();
            entry.firstPlate = kind + ".gif";
            entry.firstPlateBright = kind + "_bright.gif";
            const auto editors = race.menuOrder();
            // There may be at most four editors: kCategoryMenuTwins has four places, and the fifth
            // button is the way back.
            for (std::size_t i = 0; i < editors.size(); ++i) {
                const int twin = kCategoryMenuTwins[i];
                // The normal picture is numbered one below its twin, so twin 4 goes with picture
                // 3. The step keeps only the pointer to the screen name, so the category's text
                // must last as long as the layout.
                entry.buttons[i] = {twin - 1, twin, 0, unloadAndShow(editors[i]->screen)};
            }
            entry.buttons[4] = kCategoryMenuBack;
        }
        // The layouts point into the list's own entries, which no longer move.
        for (qsizetype r = 0; r < layouts.size(); ++r) {
            Built &entry = layouts[r];
            // Starts from the Orc's table, then replaces the file names of the first plate, normal
            // and bright; the places and the other plates stay common to all races.
            entry.pictures = kCategoryMenuPictures;
            entry.pictures[0].resource = entry.firstPlate.constData();
            entry.pictures[1].resource = entry.firstPlateBright.constData();
            // Made last, when the arrays and strings it points to have their final contents. The
            // window is 601 by 402 pixels.
            entry.layout = {Races::all()[static_cast<std::size_t>(r)].menuScreen,
                            9015,
                            6030,
                            entry.background.constData(),
                            Table<LayoutPicture>::of(entry.pictures),
                            Table<LayoutButton>::of(entry.buttons),
                            kCategoryMenuClose};
        }
        return layouts;
    }();
    // Entry r was built from race r, so one index serves both lists.
    for (qsizetype r = 0; r < built.size(); ++r) {
        if (&Races::all()[static_cast<std::size_t>(r)] == &race)
            return built.at(r).layout;
    }
    return built.first().layout;
}

const MenuLayout &categoryMenu()
{
    // Goes through the same search, so this is the very object raceMenu() gives for the Orc and
    // not a second copy.
    return raceMenu(Races::orc());
}

const MenuLayout &help()
{
    return kHelpLayout;
}

const MenuLayout &gridChoice()
{
    return kGridLayout;
}

} // namespace MenuLayouts
