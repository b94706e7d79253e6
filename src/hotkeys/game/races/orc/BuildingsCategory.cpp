/*
 * Describes the orc buildings screen: training, research, upgrades and a few building abilities,
 * with one row per box and a recipe that sends the letters to their output lines. Some boxes serve
 * two sections and some upgrades repeat their letter per level, so boxes and output lines do not
 * match one to one. Unlike the Night Elf categories, this one passes no panel table; a row still
 * names its panel as text. The tab order mostly follows the box numbers, but in 英雄祭坛 it runs from
 * bottom to top, with tab 1 on box 4 and tab 4 on box 1.
 */
#include "HotkeyCategory.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 38> kEntries{{
    // box  label         panel         owner default left   top  tab
    { 0, "生产苦工", "大厅",     "", 'P',  7920, 1800,  0},
    { 1, "唤醒剑圣", "英雄祭坛", "", 'B', 10710, 1860,  4},
    { 2, "唤醒先知", "英雄祭坛", "", 'F', 10710, 2280,  3},
    { 3, "唤醒牛头", "英雄祭坛", "", 'T', 10710, 2700,  2},
    { 4, "唤醒暗影", "英雄祭坛", "", 'H', 10710, 3120,  1},
    { 5, "生产狼骑", "兽栏",     "", 'R',  2400, 1800,  5},
    { 6, "生产飞龙", "兽栏",     "", 'W',  2400, 2280,  6},
    { 7, "生产克多", "兽栏",     "", 'K',  2400, 2760,  7},
    { 8, "生产蝙蝠", "兽栏",     "", 'B',  2400, 3120,  8},
    { 9, "研究捕网", "兽栏",     "", 'N',  2400, 3600,  9},
    {10, "研究浸毒", "兽栏",     "", 'E',  2400, 4080, 10},
    {11, "研究战鼓", "兽栏",     "", 'D',  2400, 4440, 11},
    {12, "研究炸弹", "兽栏",     "", 'L',  2400, 4920, 12},
    {13, "生产牛头", "牛头图腾", "", 'T',  2400, 6120, 13},
    {14, "研究粉碎", "牛头图腾", "", 'P',  2400, 6600, 14},
    {15, "生产兽兵", "兵营",     "", 'G',  5160, 1800, 15},
    {16, "生产猎头", "兵营",     "", 'T',  5160, 2280, 16},
    {17, "生产战车", "兵营",     "", 'D',  5160, 2760, 17},
    {18, "研究狂暴", "兵营",     "", 'B',  5160, 3120, 18},
    {19, "研究生命", "兵营",     "", 'R',  5160, 3600, 19},
    {20, "升级猎头", "兵营",     "", 'E',  5160, 4080, 20},
    {21, "研究烧油", "兵营",     "", 'N',  5160, 4440, 21},
    {22, "召唤防守", "地穴",     "", 'B',  5160, 6120, 22},
    {23, "卸载苦工", "地穴",     "", 'D',  5160, 6600, 23},
    {24, "升级",     "大厅",     "", 'U',  7920, 2280, 24},
    {25, "研究掠夺", "大厅",     "", 'G',  7920, 2640, 25},
    {26, "研究背包", "大厅",     "", 'B',  7920, 3120, 26},
    {27, "生产萨满", "灵魂归宿", "", 'S',  7920, 4320, 27},
    {28, "生产巫医", "灵魂归宿", "", 'W',  7920, 4800, 28},
    {29, "生产灵者", "灵魂归宿", "", 'T',  7920, 5280, 29},
    {30, "升级萨满", "灵魂归宿", "", 'M',  7920, 5640, 30},
    {31, "升级巫医", "灵魂归宿", "", 'D',  7920, 6120, 31},
    {32, "升级灵者", "灵魂归宿", "", 'R',  7920, 6600, 32},
    {33, "升级近战", "战争磨房", "", 'M', 10800, 4320, 33},
    {34, "升级远战", "战争磨房", "", 'R', 10800, 4800, 34},
    {35, "升级护甲", "战争磨房", "", 'A', 10800, 5280, 35},
    {36, "升级尖刺", "战争磨房", "", 'S', 10800, 5640, 36},
    {37, "升级地洞", "战争磨房", "", 'D', 10800, 6120, 37},
}};

// Upgrades with several levels carry one letter per level on one key line.
constexpr std::array<RecipeLine, 80> kRecipe{{
    section("[opeo]"), key("Hotkey=", 0),
    section("[Obla]"), key("Hotkey=", 1),
    section("[Ofar]"), key("Hotkey=", 2),
    section("[Otch]"), key("Hotkey=", 3),
    section("[Oshd]"), key("Hotkey=", 4),
    section("[orai]"), key("Hotkey=", 5),
    section("[owyv]"), key("Hotkey=", 6),
    section("[okod]"), key("Hotkey=", 7),
    section("[otbr]"), key("Hotkey=", 8),
    section("[Roen]"), key("Hotkey=", 9),
    section("[Rovs]"), key("Hotkey=", 10),
    section("[Rwdm]"), key("Hotkey=", 11),
    section("[Rolf]"), key("Hotkey=", 12),
    section("[otau]"), key("Hotkey=", 13),
    section("[Rows]"), key("Hotkey=", 14),
    section("[ogru]"), key("Hotkey=", 15),
    section("[ohun]"), key("Hotkey=", 16),
    section("[otbk]"), key("Hotkey=", 16),
    section("[ocat]"), key("Hotkey=", 17),
    section("[Robs]"), key("Hotkey=", 18),
    section("[Rotr]"), key("Hotkey=", 19),
    section("[Robk]"), key("Hotkey=", 20),
    section("[Robf]"), key("Hotkey=", 21),
    section("[Abtl]"), key("Hotkey=", 22),
    section("[Astd]"), key("Hotkey=", 23),
    section("[ofrt]"), key("Hotkey=", 24),
    section("[ostr]"), key("Hotkey=", 24),
    section("[Ropg]"), key("Hotkey=", 25),
    section("[Ropm]"), key("Hotkey=", 26),
    section("[oshm]"), key("Hotkey=", 27),
    section("[odoc]"), key("Hotkey=", 28),
    section("[ospm]"), key("Hotkey=", 29),
    section("[Rost]"), key("Hotkey=", 30, 2),
    section("[Rowd]"), key("Hotkey=", 31, 2),
    section("[Rowt]"), key("Hotkey=", 32, 2),
    section("[Rome]"), key("Hotkey=", 33, 3),
    section("[Rora]"), key("Hotkey=", 34, 3),
    section("[Roar]"), key("Hotkey=", 35, 3),
    section("[Rosp]"), key("Hotkey=", 36, 3),
    section("[Rorb]"), key("Hotkey=", 37),
}};
// clang-format on

static_assert(kEntries.size() == 38, "the buildings screen has 38 boxes");
// Fixes the number of boxes the screen is built for, so that a change to the array size has to be
// made knowingly, along with the count of 38 in the assertion and the category below.
static_assert(kRecipe.size() == 80, "jz.dat has 80 lines");
// The recipe names boxes by plain number, so a row's place in the array has to equal its box
// number. A row moved for the sake of appearance would break that; the order on screen belongs in
// the position and tab columns instead.
static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Coverage allows a box to be used more than once. Box 16 feeds both [ohun] and [otbk], since the
// upgraded headhunter is trained with the same letter, and box 24 feeds [ofrt] and [ostr], the two
// steps of the main hall's upgrade. Those two extra sections bring 38 boxes to 40 sections with
// one Hotkey= each, which is the 80 lines checked above. A level count such as the 3 for box 33
// lengthens its line and adds no new one.
static_assert(recipeCoversBoxes<38>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The list of arguments ends after the race, so the panel table and the editor size are left to
// the defaults of HotkeyCategory.
constexpr HotkeyCategory kBuildings{"buildings",
                                    "建筑",
                                    "兽族建筑",
                                    38,
                                    "jz.dat",
                                    "jzchange.dat",
                                    Table<HotkeyEntry>::of(kEntries),
                                    Table<RecipeLine>::of(kRecipe),
                                    CategoryKind::Buildings,
                                    "orc"};

} // namespace

// Exposes the file-local table under Categories, not under a race namespace as the Night Elf and
// neutral tables are. The object is constant and lives for the whole run, so the reference can be
// kept.
const HotkeyCategory &Categories::buildings()
{
    return kBuildings;
}
