/*
 * Keeps the night elf building hotkeys as constant data: 46 numbered boxes, a recipe that assigns
 * their letters to named sections, and the panels that frame them on screen. The recipe finds a
 * box by number, and a box belongs to the panel with the same heading text. Row order, box number
 * and tab position agree throughout, so inserting a box in the middle changes the numbers of those
 * after it and of their recipe lines. One descriptor carries the tables out through the accessor.
 */
#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 46> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "小精灵", "生命之树", "", 'W',  2535, 1470,  0},
    { 1, "自然的祝福", "生命之树", "", 'N',  2535, 1830,  1},
    { 2, "背包技能", "生命之树", "", 'B',  2535, 2190,  2},
    { 3, "远古之树", "生命之树", "", 'U',  2535, 2550,  3},
    { 4, "缠绕金矿", "生命之树", "", 'G',  2535, 2910,  4},
    { 5, "扎根/起立", "生命之树", "", 'R',  2535, 3270,  5},
    { 6, "吞食树木", "生命之树", "", 'E',  2535, 3630,  6},
    { 7, "永恒之树", "生命之树", "远古之树", 'U',  2535, 3990,  7},
    { 8, "补充魔法生命", "月亮井", "", 'R',  2535, 5100,  8},
    { 9, "奇美拉", "奇美拉栖木", "", 'C',  2535, 6210,  9},
    {10, "腐蚀喷吐", "奇美拉栖木", "", 'B',  2535, 6570, 10},
    {11, "弓箭手", "战争古树", "", 'A',  5415, 1470, 11},
    {12, "女猎手", "战争古树", "", 'H',  5415, 1830, 12},
    {13, "投刃车", "战争古树", "", 'T',  5415, 2190, 13},
    {14, "硬弓", "战争古树", "", 'I',  5415, 2550, 14},
    {15, "哨兵", "战争古树", "", 'S',  5415, 2910, 15},
    {16, "射击术", "战争古树", "", 'M',  5415, 3270, 16},
    {17, "升级月刃", "战争古树", "", 'G',  5415, 3630, 17},
    {18, "穿刺剑刃", "战争古树", "", 'P',  5415, 3990, 18},
    {19, "守望者", "长者祭坛", "", 'W',  5415, 5100, 19},
    {20, "恶魔猎手", "长者祭坛", "", 'D',  5415, 5460, 20},
    {21, "丛林守护者", "长者祭坛", "", 'K',  5415, 5820, 21},
    {22, "月之女祭司", "长者祭坛", "", 'P',  5415, 6180, 22},
    {23, "角鹰兽", "风之古树", "", 'H',  8295, 1470, 23},
    {24, "猛禽德鲁伊", "风之古树", "", 'T',  8295, 1830, 24},
    {25, "精灵龙", "风之古树", "", 'F',  8295, 2190, 25},
    {26, "猛禽之痕", "风之古树", "", 'M',  8295, 2550, 26},
    {27, "驯服角鹰兽", "风之古树", "", 'I',  8295, 2910, 27},
    {28, "猛禽专家训练", "风之古树", "", 'A',  8295, 3270, 28},
    {29, "树妖", "知识古树", "", 'D',  8295, 4380, 29},
    {30, "利爪德鲁伊", "知识古树", "", 'C',  8295, 4740, 30},
    {31, "山岭巨人", "知识古树", "", 'G',  8295, 5100, 31},
    {32, "利爪之痕", "知识古树", "", 'M',  8295, 5460, 32},
    {33, "硬化皮肤", "知识古树", "", 'H',  8295, 5820, 33},
    {34, "驱逐魔法", "知识古树", "", 'S',  8295, 6180, 34},
    {35, "利爪专家训练", "知识古树", "", 'L',  8295, 6540, 35},
    {36, "抗性皮肤", "知识古树", "", 'T',  8295, 6900, 36},
    {37, "月之力量", "猎手大厅", "", 'M', 11175, 1470, 37},
    {38, "野性力量", "猎手大厅", "", 'W', 11175, 1830, 38},
    {39, "夜视能力", "猎手大厅", "", 'U', 11175, 2190, 39},
    {40, "月井之春", "猎手大厅", "", 'E', 11175, 2550, 40},
    {41, "月之护甲", "猎手大厅", "", 'A', 11175, 2910, 41},
    {42, "加强隐藏", "猎手大厅", "", 'R', 11175, 3270, 42},
    {43, "扎根/起立", "远古守护者", "", 'R', 11175, 4380, 43},
    {44, "装载小精灵", "被缠绕的金矿", "", 'L', 11175, 5490, 44},
    {45, "立刻卸载", "被缠绕的金矿", "", 'U', 11175, 5850, 45},
}};

// There is one section per box, so the 95 lines are 46 section lines, 46 Hotkey= lines and three
// Unhotkey= lines for boxes 5, 8 and 43. Boxes 5 and 43 share a label and a default letter but
// stay independent: the first feeds [Aro1] and the second [Aro2], so a player can give them
// different letters. The third argument on boxes 28, 35, 37, 38, 41 and 42 leaves the line count
// unchanged.
constexpr std::array<RecipeLine, 95> kRecipe{{
    section("[ewsp]"), key("Hotkey=", 0),
    section("[Renb]"), key("Hotkey=", 1),
    section("[Repm]"), key("Hotkey=", 2),
    section("[etoa]"), key("Hotkey=", 3),
    section("[Aent]"), key("Hotkey=", 4),
    section("[Aro1]"), key("Hotkey=", 5), key("Unhotkey=", 5),
    section("[Aeat]"), key("Hotkey=", 6),
    section("[etoe]"), key("Hotkey=", 7),
    section("[Ambt]"), key("Hotkey=", 8), key("Unhotkey=", 8),
    section("[echm]"), key("Hotkey=", 9),
    section("[Recb]"), key("Hotkey=", 10),
    section("[earc]"), key("Hotkey=", 11),
    section("[esen]"), key("Hotkey=", 12),
    section("[ebal]"), key("Hotkey=", 13),
    section("[Reib]"), key("Hotkey=", 14),
    section("[Resc]"), key("Hotkey=", 15),
    section("[Remk]"), key("Hotkey=", 16),
    section("[Remg]"), key("Hotkey=", 17),
    section("[Repb]"), key("Hotkey=", 18),
    section("[Ewar]"), key("Hotkey=", 19),
    section("[Edem]"), key("Hotkey=", 20),
    section("[Ekee]"), key("Hotkey=", 21),
    section("[Emoo]"), key("Hotkey=", 22),
    section("[ehip]"), key("Hotkey=", 23),
    section("[edot]"), key("Hotkey=", 24),
    section("[efdr]"), key("Hotkey=", 25),
    section("[Reec]"), key("Hotkey=", 26),
    section("[Reht]"), key("Hotkey=", 27),
    section("[Redt]"), key("Hotkey=", 28, 2),
    section("[edry]"), key("Hotkey=", 29),
    section("[edoc]"), key("Hotkey=", 30),
    section("[emtg]"), key("Hotkey=", 31),
    section("[Reeb]"), key("Hotkey=", 32),
    section("[Rehs]"), key("Hotkey=", 33),
    section("[Resi]"), key("Hotkey=", 34),
    section("[Redc]"), key("Hotkey=", 35, 2),
    section("[Rers]"), key("Hotkey=", 36),
    section("[Resm]"), key("Hotkey=", 37, 3),
    section("[Resw]"), key("Hotkey=", 38, 3),
    section("[Reuv]"), key("Hotkey=", 39),
    section("[Rews]"), key("Hotkey=", 40),
    section("[Rema]"), key("Hotkey=", 41, 3),
    section("[Rerh]"), key("Hotkey=", 42, 3),
    section("[Aro2]"), key("Hotkey=", 43), key("Unhotkey=", 43),
    section("[Slo2]"), key("Hotkey=", 44),
    section("[Adri]"), key("Hotkey=", 45),
}};

// Rows are 360 apart here and a panel needs 630 more, so eight boxes give 8 * 360 + 630 = 3510 and
// a single box gives 990. The first box lies 570 below the panel top: 4530 + 570 = 5100. With a
// gap of 120, the second panel in the first column starts at 900 + 3510 + 120 = 4530. Reusing the
// row spacing of another table would put boxes outside these frames.
constexpr std::array<EditorPanel, 10> kPanels{{
    // heading  left  top  width  height (twips)
    {"生命之树", 270, 900, 2760, 3510},
    {"月亮井", 270, 4530, 2760, 990},
    {"奇美拉栖木", 270, 5640, 2760, 1350},
    {"战争古树", 3150, 900, 2760, 3510},
    {"长者祭坛", 3150, 4530, 2760, 2070},
    {"风之古树", 6030, 900, 2760, 2790},
    {"知识古树", 6030, 3810, 2760, 3510},
    {"猎手大厅", 8910, 900, 2760, 2790},
    {"远古守护者", 8910, 3810, 2760, 990},
    {"被缠绕的金矿", 8910, 4920, 2760, 1350},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// This ties the recipe to the box numbers, not to the letters. Default letters may repeat: boxes 3
// and 7 both start as U within one panel, and boxes 39 and 45 use U in others. Code that looks up
// a row has to go by number.
static_assert(recipeCoversBoxes<46>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The panel table comes last, after the race name. The arguments are positional, and several
// neighbours are plain strings, so swapping two of those would still compile.
constexpr HotkeyCategory kCategory{"nightelf_buildings",
                                   "建筑",
                                   "暗夜精灵建筑",
                                   46,
                                   "jljz.dat",
                                   "jljzchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Buildings,
                                   "nightelf",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &NightElfTables::buildings()
{
    // One shared constant object is returned on each call, so its address can be kept for as long
    // as the program runs.
    return kCategory;
}
