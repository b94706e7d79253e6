/*
 * Holds the Night Elf buildings screen as constant data: units to train, upgrades to research and
 * building abilities, grouped by the building that offers them. A row's box number is the link
 * between what is shown and what is written, because the recipe refers to boxes by number alone.
 * Panels are drawn from their own table, whose headings repeat the panel text of the rows. All of
 * it is bundled into one category object that the accessor at the end returns, after compile-time
 * checks on the numbering and on the recipe.
 */
#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 46> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "小精灵", "生命之树", "", 'W',  1905, 1470,  0},
    { 1, "自然的祝福", "生命之树", "", 'N',  1905, 1860,  1},
    { 2, "背包技能", "生命之树", "", 'B',  1905, 2250,  2},
    { 3, "远古之树", "生命之树", "", 'U',  1905, 2640,  3},
    { 4, "缠绕金矿", "生命之树", "", 'G',  1905, 3030,  4},
    { 5, "永恒之树", "生命之树", "", 'U',  1905, 3420,  5},
    { 6, "扎根/起立", "古树", "", 'R',  1905, 4530,  6},
    { 7, "吞食树木", "古树", "", 'E',  1905, 4920,  7},
    { 8, "补充魔法生命", "月亮井", "", 'R',  1905, 6030,  8},
    { 9, "奇美拉", "奇美拉栖木", "", 'C',  4245, 1470,  9},
    {10, "腐蚀喷吐", "奇美拉栖木", "", 'B',  4245, 1860, 10},
    {11, "弓箭手", "战争古树", "", 'A',  4245, 2970, 11},
    {12, "女猎手", "战争古树", "", 'H',  4245, 3360, 12},
    {13, "投刃车", "战争古树", "", 'T',  4245, 3750, 13},
    {14, "硬弓", "战争古树", "", 'I',  4245, 4140, 14},
    {15, "哨兵", "战争古树", "", 'S',  4245, 4530, 15},
    {16, "射击术", "战争古树", "", 'M',  4245, 4920, 16},
    {17, "升级月刃", "战争古树", "", 'G',  4245, 5310, 17},
    {18, "穿刺剑刃", "战争古树", "", 'P',  4245, 5700, 18},
    {19, "守望者", "长者祭坛", "", 'W',  6585, 1470, 19},
    {20, "恶魔猎手", "长者祭坛", "", 'D',  6585, 1860, 20},
    {21, "丛林守护者", "长者祭坛", "", 'K',  6585, 2250, 21},
    {22, "月之女祭司", "长者祭坛", "", 'P',  6585, 2640, 22},
    {23, "角鹰兽", "风之古树", "", 'H',  6585, 3750, 23},
    {24, "猛禽德鲁伊", "风之古树", "", 'T',  6585, 4140, 24},
    {25, "精灵龙", "风之古树", "", 'F',  6585, 4530, 25},
    {26, "猛禽之痕", "风之古树", "", 'M',  6585, 4920, 26},
    {27, "驯服角鹰兽", "风之古树", "", 'I',  6585, 5310, 27},
    {28, "猛禽专家训练", "风之古树", "", 'A',  6585, 5700, 28},
    {29, "树妖", "知识古树", "", 'D',  8925, 1470, 29},
    {30, "利爪德鲁伊", "知识古树", "", 'C',  8925, 1860, 30},
    {31, "山岭巨人", "知识古树", "", 'G',  8925, 2250, 31},
    {32, "利爪之痕", "知识古树", "", 'M',  8925, 2640, 32},
    {33, "硬化皮肤", "知识古树", "", 'H',  8925, 3030, 33},
    {34, "驱逐魔法", "知识古树", "", 'S',  8925, 3420, 34},
    {35, "利爪专家训练", "知识古树", "", 'L',  8925, 3810, 35},
    {36, "抗性皮肤", "知识古树", "", 'T',  8925, 4200, 36},
    {37, "月之力量", "猎手大厅", "", 'M', 11265, 1470, 37},
    {38, "野性力量", "猎手大厅", "", 'W', 11265, 1860, 38},
    {39, "夜视能力", "猎手大厅", "", 'U', 11265, 2250, 39},
    {40, "月井之春", "猎手大厅", "", 'E', 11265, 2640, 40},
    {41, "月之护甲", "猎手大厅", "", 'A', 11265, 3030, 41},
    {42, "加强隐藏", "猎手大厅", "", 'R', 11265, 3420, 42},
    {43, "扎根/起立", "远古守护者", "", 'R', 11265, 4530, 43},
    {44, "装载小精灵", "被缠绕的金矿", "", 'L', 11265, 5640, 44},
    {45, "立刻卸载", "被缠绕的金矿", "", 'U', 11265, 6030, 45},
}};

// Each of the 46 boxes has its own section here, and three of them (6, 8 and 43) also fill an
// Unhotkey= line, giving 46 + 46 + 3 = 95 lines. The optional third argument of key() is the
// number of upgrade levels, for which the letter is repeated on the same line: box 37 with default
// M supplies three M's to [Resm], box 28 two A's to [Redt]. Leaving it out means a single letter.
// Boxes 6 and 43 share the label 扎根/起立 but stay apart, since [Aro1] and [Aro2] are different
// abilities.
constexpr std::array<RecipeLine, 95> kRecipe{{
    section("[ewsp]"), key("Hotkey=", 0),
    section("[Renb]"), key("Hotkey=", 1),
    section("[Repm]"), key("Hotkey=", 2),
    section("[etoa]"), key("Hotkey=", 3),
    section("[Aent]"), key("Hotkey=", 4),
    section("[etoe]"), key("Hotkey=", 5),
    section("[Aro1]"), key("Hotkey=", 6), key("Unhotkey=", 6),
    section("[Aeat]"), key("Hotkey=", 7),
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

// Positions follow from the number of boxes: a panel is 990 high with one box and 390 higher for
// each further one, and its boxes start 570 below its top and 1725 right of its left edge. 战争古树
// has eight boxes, so 990 + 7 * 390 = 3720. Panels in a column are 120 apart, as with 生命之树, which
// ends at 3840, and 古树, which starts at 3960. The columns themselves are 2340 apart.
constexpr std::array<EditorPanel, 11> kPanels{{
    // heading  left  top  width  height (twips)
    {"生命之树", 180, 900, 2220, 2940},
    {"古树", 180, 3960, 2220, 1380},
    {"月亮井", 180, 5460, 2220, 990},
    {"奇美拉栖木", 2520, 900, 2220, 1380},
    {"战争古树", 2520, 2400, 2220, 3720},
    {"长者祭坛", 4860, 900, 2220, 2160},
    {"风之古树", 4860, 3180, 2220, 2940},
    {"知识古树", 7200, 900, 2220, 3720},
    {"猎手大厅", 9540, 900, 2220, 2940},
    {"远古守护者", 9540, 3960, 2220, 990},
    {"被缠绕的金矿", 9540, 5070, 2220, 1380},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Guards against a box whose letter would go nowhere and against a recipe line naming a box that
// does not exist. It does not look at letters, so repeated defaults pass: boxes 3 and 5 in 生命之树
// are both U, which works because the two upgrades follow one another and are not on offer
// together.
static_assert(recipeCoversBoxes<46>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The 46 here must agree with the entry array and with the assertion above. No editor size is
// given, so the category takes whatever HotkeyCategory supplies by default.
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

// Gives other files access to the file-local category. Every call returns the same constant
// object, so callers may keep the reference.
const HotkeyCategory &NightElfTables::buildings()
{
    return kCategory;
}
