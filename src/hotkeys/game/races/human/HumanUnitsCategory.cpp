/*
 * Holds the hotkeys of the human units: their abilities and the buildings the worker can put up.
 * Rows place the boxes, the recipe sends their letters to the game's sections, and the panels
 * group them by unit. Some labels also occur among the human buildings, yet they fill other
 * sections: 防御 is [Adef] here and [Rhde] there, so changing one leaves the other as it was.
 */
#include "HotkeyCategory.h"
#include "HumanTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 25> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "战斗号召", "农民", "", 'C',  2535, 1470,  0},
    { 1, "回到工作", "农民", "民兵", 'W',  2535, 1860,  1},
    { 2, "城镇大厅", "农民建造", "", 'H',  5415, 1470,  2},
    { 3, "兵营", "农民建造", "", 'B',  5415, 1860,  3},
    { 4, "伐木场", "农民建造", "", 'L',  5415, 2250,  4},
    { 5, "铁匠铺", "农民建造", "", 'S',  5415, 2640,  5},
    { 6, "农场", "农民建造", "", 'F',  5415, 3030,  6},
    { 7, "国王祭坛", "农民建造", "", 'A',  5415, 3420,  7},
    { 8, "神秘圣地", "农民建造", "", 'R',  5415, 3810,  8},
    { 9, "车间", "农民建造", "", 'W',  5415, 4200,  9},
    {10, "哨塔", "农民建造", "", 'T',  5415, 4590, 10},
    {11, "狮鹫笼", "农民建造", "", 'G',  5415, 4980, 11},
    {12, "神秘藏宝室", "农民建造", "", 'V',  5415, 5370, 12},
    {13, "防御", "步兵", "", 'D',  8295, 1470, 13},
    {14, "照明弹", "迫击炮小队", "", 'F',  8295, 2580, 14},
    {15, "医疗", "牧师", "", 'E',  8295, 3690, 15},
    {16, "驱逐魔法", "牧师", "", 'D',  8295, 4080, 16},
    {17, "心灵之火", "牧师", "", 'F',  8295, 4470, 17},
    {18, "减速", "女巫", "", 'W', 11175, 1470, 18},
    {19, "隐形术", "女巫", "", 'I', 11175, 1860, 19},
    {20, "变形术", "女巫", "", 'O', 11175, 2250, 20},
    {21, "魔法盗取", "魔法破坏者", "", 'T', 11175, 3360, 21},
    {22, "控制魔法", "魔法破坏者", "", 'C', 11175, 3750, 22},
    {23, "空中锁镣", "龙鹰骑士", "", 'E', 11175, 4860, 23},
    {24, "乌云技能", "龙鹰骑士", "", 'C', 11175, 5250, 24},
}};

// [Amil] takes two boxes, 0 to become militia and 1 to go back, so the two letters may differ.
// Five other abilities, such as [Adef] with box 13, fill Hotkey and Unhotkey from one box, so a
// single letter turns them on and off. Keep both lines when changing such a box's number, or the
// two states end up on different letters.
constexpr std::array<RecipeLine, 54> kRecipe{{
    section("[Amil]"), key("Hotkey=", 0), key("Unhotkey=", 1),
    section("[htow]"), key("Hotkey=", 2),
    section("[hbar]"), key("Hotkey=", 3),
    section("[hlum]"), key("Hotkey=", 4),
    section("[hbla]"), key("Hotkey=", 5),
    section("[hhou]"), key("Hotkey=", 6),
    section("[halt]"), key("Hotkey=", 7),
    section("[hars]"), key("Hotkey=", 8),
    section("[harm]"), key("Hotkey=", 9),
    section("[hwtw]"), key("Hotkey=", 10),
    section("[hgra]"), key("Hotkey=", 11),
    section("[hvlt]"), key("Hotkey=", 12),
    section("[Adef]"), key("Hotkey=", 13), key("Unhotkey=", 13),
    section("[Afla]"), key("Hotkey=", 14),
    section("[Ahea]"), key("Hotkey=", 15), key("Unhotkey=", 15),
    section("[Adis]"), key("Hotkey=", 16),
    section("[Ainf]"), key("Hotkey=", 17), key("Unhotkey=", 17),
    section("[Aslo]"), key("Hotkey=", 18), key("Unhotkey=", 18),
    section("[Aivs]"), key("Hotkey=", 19),
    section("[Aply]"), key("Hotkey=", 20),
    section("[Asps]"), key("Hotkey=", 21), key("Unhotkey=", 21),
    section("[Acmg]"), key("Hotkey=", 22),
    section("[Amls]"), key("Hotkey=", 23),
    section("[Aclf]"), key("Hotkey=", 24),
}};

// A panel is 600 twips plus 390 per row: eleven rows give 4890, one gives 990. Its first box is
// 570 below its top, and the next panel in the column starts 120 below its bottom: 900 + 990 + 120
// = 2010.
constexpr std::array<EditorPanel, 8> kPanels{{
    // heading  left  top  width  height (twips)
    {"农民", 270, 900, 2760, 1380},
    {"农民建造", 3150, 900, 2760, 4890},
    {"步兵", 6030, 900, 2760, 990},
    {"迫击炮小队", 6030, 2010, 2760, 990},
    {"牧师", 6030, 3120, 2760, 1770},
    {"女巫", 8910, 900, 2760, 1770},
    {"魔法破坏者", 8910, 2790, 2760, 1380},
    {"龙鹰骑士", 8910, 4290, 2760, 1380},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<25>(kRecipe), "every box feeds the recipe, and only real boxes do");

// This 25 must stay equal to the number of rows and to the count given to the check above.
constexpr HotkeyCategory kCategory{"human_units",
                                   "单位",
                                   "人族单位",
                                   25,
                                   "rzdw.dat",
                                   "rzdwchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Units,
                                   "human",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &HumanTables::units()
{
    return kCategory;
}
