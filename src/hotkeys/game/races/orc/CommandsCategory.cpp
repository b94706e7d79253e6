/*
 * Defines the ten orc command hotkeys as compile-time data: one table gives the boxes their label,
 * default letter and screen position, and one recipe spreads the box letters over section and key
 * lines. The two tables are joined by box number alone, so renumbering a row means renumbering its
 * recipe lines too. Static assertions check that pairing during the build, and the accessor at the
 * end hands out a single descriptor holding both tables.
 */
#include "HotkeyCategory.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 10> kEntries{{
    // box  label        panel           owner default left   top  tab
    {0, "移动",     "行动统一命令", "", 'M',  3120, 2280, 0},
    {1, "巡逻",     "行动统一命令", "", 'P',  3120, 2880, 1},
    {2, "停止",     "行动统一命令", "", 'S',  3120, 3480, 2},
    {3, "防守",     "行动统一命令", "", 'H',  3120, 4080, 3},
    {4, "攻击",     "行动统一命令", "", 'A',  3120, 4680, 4},
    {5, "魔法选择", "英雄统一命令", "", 'O',  6600, 2280, 5},
    {6, "集结",     "建筑统一命令", "", 'Y', 10080, 2280, 6},
    {7, "建造",     "建筑统一命令", "", 'B', 10080, 2880, 7},
    {8, "修理",     "建筑统一命令", "", 'R', 10080, 3480, 8},
    {9, "选择买主", "建筑统一命令", "", 'U', 10080, 3960, 9},
}};

// Order matters, because a key line belongs to the nearest section line above it. Box 7 feeds both
// [CmdBuild] and [CmdBuildOrc], and box 8 fills two keys of [Arep], so ten boxes give 11 section
// lines and 12 key lines, 23 in all.
constexpr std::array<RecipeLine, 23> kRecipe{{
    section("[CmdMove]"),        key("Hotkey=", 0),
    section("[CmdPatrol]"),      key("Hotkey=", 1),
    section("[CmdStop]"),        key("Hotkey=", 2),
    section("[CmdHoldPos]"),     key("Hotkey=", 3),
    section("[CmdAttack]"),      key("Hotkey=", 4),
    section("[CmdSelectSkill]"), key("Hotkey=", 5),
    section("[CmdRally]"),       key("Hotkey=", 6),
    section("[CmdBuild]"),       key("Hotkey=", 7),
    section("[CmdBuildOrc]"),    key("Hotkey=", 7),
    section("[Arep]"),           key("Hotkey=", 8), key("Unhotkey=", 8),
    section("[Anei]"),           key("Hotkey=", 9),
}};
// clang-format on

static_assert(kEntries.size() == 10, "the commands screen has ten boxes");
static_assert(kRecipe.size() == 23, "ml.dat has 23 lines");
static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<10>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCommands{"commands",
                                   "命令",
                                   "兽族命令",
                                   10,
                                   "ml.dat",
                                   "mlchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Commands,
                                   "orc"};

} // namespace

const HotkeyCategory &Categories::commands()
{
    // The descriptor is a constexpr object with static storage, so the reference stays valid for
    // the whole run.
    return kCommands;
}
