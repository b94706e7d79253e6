/*
 * Defines the screen for the general orders, such as move, stop and attack, together with the
 * wisp's own orders. Rows describe the boxes, the recipe maps them to output lines, and the panels
 * frame them, all joined in one constant category. Box numbers do not follow the screen here: box
 * 8 stands below box 4 in the first panel, so its tab is 5 and boxes 5 to 7 take tabs 6 to 8.
 */
#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 12> kEntries{{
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
    { 9, "建造建筑物", "小精灵", "", 'B', 10950, 1890,  9},
    {10, "采集", "小精灵", "", 'G', 10950, 2400, 10},
    {11, "更新", "小精灵", "", 'R', 10950, 2910, 11},
}};

// Twelve sections with one Hotkey= each, plus the Unhotkey= of [Aren], make 25 lines. They run in
// box order, not in tab order.
constexpr std::array<RecipeLine, 25> kRecipe{{
    section("[CmdMove]"), key("Hotkey=", 0),
    section("[CmdPatrol]"), key("Hotkey=", 1),
    section("[CmdStop]"), key("Hotkey=", 2),
    section("[CmdHoldPos]"), key("Hotkey=", 3),
    section("[CmdAttack]"), key("Hotkey=", 4),
    section("[CmdSelectSkill]"), key("Hotkey=", 5),
    section("[CmdRally]"), key("Hotkey=", 6),
    section("[Anei]"), key("Hotkey=", 7),
    section("[CmdAttackGround]"), key("Hotkey=", 8),
    section("[CmdBuildNightElf]"), key("Hotkey=", 9),
    section("[Awha]"), key("Hotkey=", 10),
    section("[Aren]"), key("Hotkey=", 11), key("Unhotkey=", 11),
}};

// This screen is spaced more widely than the other Night Elf ones: 1050 for a panel with one box
// and 510 for each further one, so six boxes need 1050 + 5 * 510 = 3600.
constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"行动统一命令", 405, 1260, 3570, 3600},
    {"英雄统一命令", 4185, 1260, 3570, 1050},
    {"建筑统一命令", 4185, 2490, 3570, 1560},
    {"小精灵", 7965, 1260, 3570, 2070},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<12>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"nightelf_commands",
                                   "命令",
                                   "暗夜精灵命令",
                                   12,
                                   "jlml.dat",
                                   "jlmlchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Commands,
                                   "nightelf",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &NightElfTables::commands()
{
    return kCategory;
}
