/*
 * Holds the hotkeys of the human commands: orders shared by units, heroes and buildings, and those
 * of the worker. Rows describe the boxes, the recipe sends each box's letter to its keys, and the
 * panels frame the boxes on the screen. Box numbers link rows to recipe lines, while the tab
 * column follows the screen: box 8 stands sixth in the first panel, so its tab is 5 and boxes 5 to
 * 7 move up to 6 to 8.
 */
#include "HotkeyCategory.h"
#include "HumanTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 13> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "移动", "行动统一命令", "", 'M',  3390, 1890,  0},
    { 1, "巡逻", "行动统一命令", "", 'P',  3390, 2400,  1},
    { 2, "停止", "行动统一命令", "", 'S',  3390, 2910,  2},
    { 3, "防守", "行动统一命令", "", 'H',  3390, 3420,  3},
    { 4, "攻击", "行动统一命令", "", 'A',  3390, 3930,  4},
    { 5, "魔法选择", "英雄统一命令", "", 'O',  7170, 1890,  6},
    { 6, "集结", "建筑统一命令", "", 'Y',  7170, 3120,  7},
    { 7, "选择买主", "建筑统一命令", "", 'U',  7170, 3630,  8},
    { 8, "攻击地面", "行动统一命令", "", 'G',  3390, 4440,  5},
    { 9, "建造建筑物", "农民", "", 'B', 10950, 1890,  9},
    {10, "采集", "农民", "", 'G', 10950, 2400, 10},
    {11, "返送资源", "农民", "", 'E', 10950, 2910, 11},
    {12, "修理", "农民", "", 'R', 10950, 3420, 12},
}};

// [Ahar] has a letter for each direction, box 10 to gather and box 11 to return. [Ahrp] uses box
// 12 twice, so the same letter turns repairing on and off.
constexpr std::array<RecipeLine, 26> kRecipe{{
    section("[CmdMove]"), key("Hotkey=", 0),
    section("[CmdPatrol]"), key("Hotkey=", 1),
    section("[CmdStop]"), key("Hotkey=", 2),
    section("[CmdHoldPos]"), key("Hotkey=", 3),
    section("[CmdAttack]"), key("Hotkey=", 4),
    section("[CmdSelectSkill]"), key("Hotkey=", 5),
    section("[CmdRally]"), key("Hotkey=", 6),
    section("[Anei]"), key("Hotkey=", 7),
    section("[CmdAttackGround]"), key("Hotkey=", 8),
    section("[CmdBuildHuman]"), key("Hotkey=", 9),
    section("[Ahar]"), key("Hotkey=", 10), key("Unhotkey=", 11),
    section("[Ahrp]"), key("Hotkey=", 12), key("Unhotkey=", 12),
}};

// A panel is 540 twips plus 510 per row: six rows give 3600, one gives 1050. Boxes start 630 below
// the panel's top.
constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"行动统一命令", 405, 1260, 3570, 3600},
    {"英雄统一命令", 4185, 1260, 3570, 1050},
    {"建筑统一命令", 4185, 2490, 3570, 1560},
    {"农民", 7965, 1260, 3570, 2580},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<13>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"human_commands",
                                   "命令",
                                   "人族命令",
                                   13,
                                   "rzml.dat",
                                   "rzmlchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Commands,
                                   "human",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &HumanTables::commands()
{
    return kCategory;
}
