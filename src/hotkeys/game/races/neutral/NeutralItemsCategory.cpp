/*
 * Holds the hotkeys of the items sold in shops, one box and one section per item. An item sold in
 * several shops has a single letter that holds in all of them, and its owner column tells which
 * shops those are. Box numbers tie the rows to the recipe, while the tab column follows the panels
 * on the screen, so the two orders part after box 5: the Goblin Merchant's boxes 22 to 29 come
 * next, as tabs 6 to 13.
 */
#include "HotkeyCategory.h"
#include "NeutralTables.h"

namespace {

// The items of the Goblin Merchant and of the four races' shops, each once:
// an item several shops sell is one row, which names them. The panels, of
// one width, fill two rows of three, read and tabbed row by row: the items
// of several shops and the Goblin Merchant's, then each race's shop in the
// main menu's order.
// clang-format off
constexpr std::array<HotkeyEntry, 30> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "小净化药水", "多家商店", "人族、兽族、暗夜", 'C',  3495,  1470,  0},
    { 1, "生命药水", "多家商店", "四族商店", 'P',  3495,  1860,  1},
    { 2, "魔法药水", "多家商店", "四族商店", 'M',  3495,  2250,  2},
    { 3, "回城卷轴", "多家商店", "所有商店", 'T',  3495,  2640,  3},
    { 4, "尘土之影", "多家商店", "暗夜、不死、地精", 'D',  3495,  3030,  4},
    { 5, "医疗卷轴", "多家商店", "不死、地精", 'H',  3495,  3420,  5},
    { 6, "恢复卷轴", "神秘藏宝室", "", 'R',  7335,  5310, 21},
    { 7, "机械类的小玩艺", "神秘藏宝室", "", 'E',  7335,  5700, 22},
    { 8, "象牙塔", "神秘藏宝室", "", 'V',  7335,  6090, 23},
    { 9, "火焰之球", "神秘藏宝室", "", 'F',  7335,  6480, 24},
    {10, "避难权杖", "神秘藏宝室", "", 'N',  7335,  6870, 25},
    {11, "速度卷轴", "巫毒商店", "", 'S', 11175,  1470, 14},
    {12, "医疗剂", "巫毒商店", "", 'H', 11175,  1860, 15},
    {13, "小型的大厅", "巫毒商店", "", 'G', 11175,  2250, 16},
    {14, "闪电之球", "巫毒商店", "", 'L', 11175,  2640, 17},
    {15, "月亮石", "奇迹古树", "", 'N', 11175,  5310, 26},
    {16, "保存权杖", "奇迹古树", "", 'E', 11175,  5700, 27},
    {17, "毒液之球", "奇迹古树", "", 'V', 11175,  6090, 28},
    {18, "抗体药水", "奇迹古树", "", 'A', 11175,  6480, 29},
    {19, "巫术妖棍", "古墓废墟", "", 'R',  3495,  5310, 18},
    {20, "献祭头骨", "古墓废墟", "", 'K',  3495,  5700, 19},
    {21, "腐蚀之球", "古墓废墟", "", 'B',  3495,  6090, 20},
    {22, "速度之靴", "地精商店", "", 'S',  7335,  1470,  6},
    {23, "再训练之书", "地精商店", "", 'O',  7335,  1860,  7},
    {24, "生命护身符", "地精商店", "", 'V',  7335,  2250,  8},
    {25, "贵族圆环", "地精商店", "", 'C',  7335,  2640,  9},
    {26, "传送权杖", "地精商店", "", 'E',  7335,  3030, 10},
    {27, "较小的无敌药水", "地精商店", "", 'N',  7335,  3420, 11},
    {28, "守护卷轴", "地精商店", "", 'R',  7335,  3810, 12},
    {29, "隐形药水", "地精商店", "", 'I',  7335,  4200, 13},
}};

// Each item gives one section and one Hotkey, so 30 items make 60 lines. When choosing a default,
// compare it with the shared items sold in the same shop as well as with the item's own panel.
// Boxes 0 and 25 can both be C because the owner column of box 0 does not list the Goblin
// Merchant.
constexpr std::array<RecipeLine, 60> kRecipe{{
    section("[plcl]"), key("Hotkey=", 0),
    section("[phea]"), key("Hotkey=", 1),
    section("[pman]"), key("Hotkey=", 2),
    section("[stwp]"), key("Hotkey=", 3),
    section("[dust]"), key("Hotkey=", 4),
    section("[shea]"), key("Hotkey=", 5),
    section("[sreg]"), key("Hotkey=", 6),
    section("[mcri]"), key("Hotkey=", 7),
    section("[tsct]"), key("Hotkey=", 8),
    section("[ofir]"), key("Hotkey=", 9),
    section("[ssan]"), key("Hotkey=", 10),
    section("[shas]"), key("Hotkey=", 11),
    section("[hslv]"), key("Hotkey=", 12),
    section("[tgrh]"), key("Hotkey=", 13),
    section("[oli2]"), key("Hotkey=", 14),
    section("[moon]"), key("Hotkey=", 15),
    section("[spre]"), key("Hotkey=", 16),
    section("[oven]"), key("Hotkey=", 17),
    section("[pams]"), key("Hotkey=", 18),
    section("[rnec]"), key("Hotkey=", 19),
    section("[skul]"), key("Hotkey=", 20),
    section("[ocor]"), key("Hotkey=", 21),
    section("[bspd]"), key("Hotkey=", 22),
    section("[tret]"), key("Hotkey=", 23),
    section("[prvt]"), key("Hotkey=", 24),
    section("[cnob]"), key("Hotkey=", 25),
    section("[stel]"), key("Hotkey=", 26),
    section("[pnvl]"), key("Hotkey=", 27),
    section("[spro]"), key("Hotkey=", 28),
    section("[pinv]"), key("Hotkey=", 29),
}};

// The panels of a row share the height that its fullest panel needs, 600 twips plus 390 per item:
// eight items give 3720 above, five give 2550 below. An item added to a fullest panel makes its
// whole row taller, and one added above also pushes the lower row and its boxes down.
constexpr std::array<EditorPanel, 6> kPanels{{
    // heading  left  top  width  height (twips)
    {"多家商店", 270, 900, 3720, 3720},
    {"地精商店", 4110, 900, 3720, 3720},
    {"巫毒商店", 7950, 900, 3720, 3720},
    {"古墓废墟", 270, 4740, 3720, 2550},
    {"神秘藏宝室", 4110, 4740, 3720, 2550},
    {"奇迹古树", 7950, 4740, 3720, 2550},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// The 30 is the box count, not the 60 recipe lines, and must match the count in the category
// below.
static_assert(recipeCoversBoxes<30>(kRecipe), "every box feeds the recipe, and only real boxes do");

// In the race list this category fills the slot where the other races have their commands, so it
// is loaded, joined and shown on the menu in their place. Its kind, Items, is what tells it apart.
constexpr HotkeyCategory kCategory{"neutral_items",
                                   "物品",
                                   "中立物品",
                                   30,
                                   "zlwp.dat",
                                   "zlwpchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Items,
                                   "neutral",
                                   Table<EditorPanel>::of(kPanels),
                                   kEditorSize};

} // namespace

// The tables are private to this source, so other code reaches them through this reference.
const HotkeyCategory &NeutralTables::items()
{
    return kCategory;
}
