/*
 * Holds the undead building hotkeys in three constant tables: the boxes to edit, the lines their
 * letters go to, and the framed panels they are drawn in. Recipe lines refer to boxes by number,
 * while boxes and panels carry the same heading text and share one coordinate system. Changing a
 * box can therefore touch all three tables. The assertions cover the numbering and the recipe, but
 * panel geometry has to be kept right by hand.
 */
#include "HotkeyCategory.h"
#include "UndeadTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 37> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "侍僧", "大墓地", "", 'C',  2535, 1470,   0},
    { 1, "背包技能", "大墓地", "", 'B',  2535, 1860,   1},
    { 2, "亡者大厅", "大墓地", "", 'U',  2535, 2250,   2},
    { 3, "黑色城堡", "大墓地", "亡者大厅", 'U',  2535, 2640,   3},
    { 4, "幽魂之塔", "通灵塔", "", 'T',  2535, 3750,   4},
    { 5, "蛛网怪塔", "通灵塔", "", 'N',  2535, 4140,   5},
    { 6, "食尸鬼", "地穴", "", 'G',  5415, 1470,   6},
    { 7, "穴居恶魔", "地穴", "", 'F',  5415, 1860,   7},
    { 8, "石像鬼", "地穴", "", 'A',  5415, 2250,   8},
    { 9, "吞食尸体", "地穴", "", 'C',  5415, 2640,   9},
    {10, "钻地", "地穴", "", 'B',  5415, 3030, 10},
    {11, "食尸鬼狂热", "地穴", "", 'Z',  5415, 3420, 11},
    {12, "蛛网", "地穴", "", 'W',  5415, 3810, 12},
    {13, "石像形态", "地穴", "", 'S',  5415, 4200, 13},
    {14, "邪恶力量", "坟场", "", 'S',  5415, 5310, 14},
    {15, "生物攻击", "坟场", "", 'A',  5415, 5700, 15},
    {16, "邪恶装甲", "坟场", "", 'U',  5415, 6090, 16},
    {17, "生物甲壳", "坟场", "", 'C',  5415, 6480, 17},
    {18, "地穴领主", "黑暗祭坛", "", 'C',  8295, 1470, 18},
    {19, "死亡骑士", "黑暗祭坛", "", 'D',  8295, 1860, 19},
    {20, "恐惧魔王", "黑暗祭坛", "", 'E',  8295, 2250, 20},
    {21, "巫妖", "黑暗祭坛", "", 'L',  8295, 2640, 21},
    {22, "不死族巫师", "诅咒神庙", "", 'N',  8295, 3750, 22},
    {23, "女妖", "诅咒神庙", "", 'B',  8295, 4140, 23},
    {24, "骷髅法术", "诅咒神庙", "", 'M',  8295, 4530, 24},
    {25, "骨质增强术", "诅咒神庙", "", 'S',  8295, 4920, 25},
    {26, "绞肉车", "屠宰场", "", 'M', 11175, 1470, 28},
    {27, "憎恶", "屠宰场", "", 'A', 11175, 1860, 29},
    {28, "十胜石雕像", "屠宰场", "", 'O', 11175, 2250, 30},
    {29, "挖掘尸体", "屠宰场", "", 'E', 11175, 2640, 31},
    {30, "疾病云雾", "屠宰场", "", 'D', 11175, 3030, 32},
    {31, "破坏者形态", "屠宰场", "", 'X', 11175, 3420, 33},
    {32, "冰霜巨龙", "埋骨地", "", 'F', 11175, 4530, 34},
    {33, "冰冻喷吐", "埋骨地", "", 'B', 11175, 4920, 35},
    {34, "牺牲", "牺牲深渊", "", 'C', 11175, 6030, 36},
    {35, "巫师专家训练", "诅咒神庙", "", 'E',  8295, 5310, 26},
    {36, "女妖专家训练", "诅咒神庙", "", 'A',  8295, 5700, 27},
}};

// Here one box feeds one section with a single Hotkey= line, so 37 boxes give 74 lines. The third
// argument on boxes 14 to 17, 35 and 36 does not add array elements: such a key still counts as
// one line. Section names come first because the key lines below them carry no section of their
// own.
constexpr std::array<RecipeLine, 74> kRecipe{{
    section("[uaco]"), key("Hotkey=", 0),
    section("[Rupm]"), key("Hotkey=", 1),
    section("[unp1]"), key("Hotkey=", 2),
    section("[unp2]"), key("Hotkey=", 3),
    section("[uzg1]"), key("Hotkey=", 4),
    section("[uzg2]"), key("Hotkey=", 5),
    section("[ugho]"), key("Hotkey=", 6),
    section("[ucry]"), key("Hotkey=", 7),
    section("[ugar]"), key("Hotkey=", 8),
    section("[Ruac]"), key("Hotkey=", 9),
    section("[Rubu]"), key("Hotkey=", 10),
    section("[Rugf]"), key("Hotkey=", 11),
    section("[Ruwb]"), key("Hotkey=", 12),
    section("[Rusf]"), key("Hotkey=", 13),
    section("[Rume]"), key("Hotkey=", 14, 3),
    section("[Rura]"), key("Hotkey=", 15, 3),
    section("[Ruar]"), key("Hotkey=", 16, 3),
    section("[Rucr]"), key("Hotkey=", 17, 3),
    section("[Ucrl]"), key("Hotkey=", 18),
    section("[Udea]"), key("Hotkey=", 19),
    section("[Udre]"), key("Hotkey=", 20),
    section("[Ulic]"), key("Hotkey=", 21),
    section("[unec]"), key("Hotkey=", 22),
    section("[uban]"), key("Hotkey=", 23),
    section("[Rusm]"), key("Hotkey=", 24),
    section("[Rusl]"), key("Hotkey=", 25),
    section("[umtw]"), key("Hotkey=", 26),
    section("[uabo]"), key("Hotkey=", 27),
    section("[uobs]"), key("Hotkey=", 28),
    section("[Ruex]"), key("Hotkey=", 29),
    section("[Rupc]"), key("Hotkey=", 30),
    section("[Rusp]"), key("Hotkey=", 31),
    section("[ufro]"), key("Hotkey=", 32),
    section("[Rufb]"), key("Hotkey=", 33),
    section("[Asac]"), key("Hotkey=", 34),
    section("[Rune]"), key("Hotkey=", 35, 2),
    section("[Ruba]"), key("Hotkey=", 36, 2),
}};

// Heights follow from the number of boxes: rows are 390 apart and a panel needs 600 more. Four
// boxes give 4 * 390 + 600 = 2160, and eight give 3720. The first box sits 570 below the panel
// top, as in 900 + 570 = 1470. Panels are 120 apart both ways: 270 + 2760 + 120 = 3150 is the next
// column, and 900 + 2160 + 120 = 3180 the next panel down. Adding a row therefore moves the panels
// and boxes below it.
constexpr std::array<EditorPanel, 9> kPanels{{
    // heading  left  top  width  height (twips)
    {"大墓地", 270, 900, 2760, 2160},
    {"通灵塔", 270, 3180, 2760, 1380},
    {"地穴", 3150, 900, 2760, 3720},
    {"坟场", 3150, 4740, 2760, 2160},
    {"黑暗祭坛", 6030, 900, 2760, 2160},
    {"诅咒神庙", 6030, 3180, 2760, 2940},
    {"屠宰场", 8910, 900, 2760, 2940},
    {"埋骨地", 8910, 3960, 2760, 1380},
    {"牺牲深渊", 8910, 5460, 2760, 990},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Box number and tab position are separate things. Boxes 35 and 36 stand below box 25 on screen
// and take tabs 26 and 27, so boxes 26 to 34 have tabs 28 to 36. Recipe lines must use the box
// number, never the tab.
static_assert(recipeCoversBoxes<37>(kRecipe), "every box feeds the recipe, and only real boxes do");

// Unlike the box and recipe tables, the panel table takes no part in the assertions above.
constexpr HotkeyCategory kCategory{"undead_buildings",
                                   "建筑",
                                   "不死族建筑",
                                   37,
                                   "bsjz.dat",
                                   "bsjzchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Buildings,
                                   "undead",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &UndeadTables::buildings()
{
    // kCategory lies in an unnamed namespace, so this reference is how other source files reach
    // it, and the same name can be used again elsewhere.
    return kCategory;
}
