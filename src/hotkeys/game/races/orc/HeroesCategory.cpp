/*
 * Describes the orc hero skills as two compile-time tables, one of editor boxes and one of output
 * lines that name those boxes. Boxes 0 to 15 stand for one skill each, and boxes 16 to 28 hold a
 * second letter for the thirteen skills that are also cast. A learn row points back to its cast
 * row through its last column, while the recipe names both boxes directly, so the two links have
 * to agree. The finished descriptor is reached through the accessor.
 */
#include "HotkeyCategory.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 29> kEntries{{
    // box  label  panel  owner  default  left  top  tab  cast box
    { 0, "疾风步", "剑圣", "", 'W',  4920,  1680,  1},
    { 1, "分身", "剑圣", "", 'R',  4920,  2160,  3},
    { 2, "致命一击", "剑圣", "", 'C',  4410,  2760,  4},
    { 3, "剑圣风暴", "剑圣", "", 'B',  4920,  3360,  6},
    { 4, "闪电链", "先知", "", 'C', 10560,  1680,  8},
    { 5, "透视", "先知", "", 'F', 10560,  2160, 10},
    { 6, "幽魂之狼", "先知", "", 'T', 10560,  2760, 12},
    { 7, "地震", "先知", "", 'E', 10560,  3360, 14},
    { 8, "震荡波", "牛头酋长", "", 'W',  4920,  4680, 16},
    { 9, "战争践踏", "牛头酋长", "", 'T',  4920,  5160, 18},
    {10, "耐久光环", "牛头酋长", "", 'E',  4410,  5760, 19},
    {11, "重生", "牛头酋长", "", 'R',  4410,  6240, 20},
    {12, "医疗波", "暗影猎手", "", 'E', 10560,  4680, 22},
    {13, "变形术", "暗影猎手", "", 'X', 10560,  5160, 24},
    {14, "毒蛇守卫", "暗影猎手", "", 'W', 10560,  5760, 26},
    {15, "无敌魔咒", "暗影猎手", "", 'V', 10560,  6240, 28},
    {16, "疾风步", "剑圣", "", 'W',  4410,  1680,  0,  0},
    {17, "分身", "剑圣", "", 'R',  4410,  2160,  2,  1},
    {18, "剑圣风暴", "剑圣", "", 'B',  4410,  3360,  5,  3},
    {19, "闪电链", "先知", "", 'C', 10050,  1680,  7,  4},
    {20, "透视", "先知", "", 'F', 10050,  2160,  9,  5},
    {21, "幽魂之狼", "先知", "", 'T', 10050,  2760, 11,  6},
    {22, "地震", "先知", "", 'E', 10050,  3360, 13,  7},
    {23, "震荡波", "牛头酋长", "", 'W',  4410,  4680, 15,  8},
    {24, "战争践踏", "牛头酋长", "", 'T',  4410,  5160, 17,  9},
    {25, "医疗波", "暗影猎手", "", 'E', 10050,  4680, 21, 12},
    {26, "变形术", "暗影猎手", "", 'X', 10050,  5160, 23, 13},
    {27, "毒蛇守卫", "暗影猎手", "", 'W', 10050,  5760, 25, 14},
    {28, "无敌魔咒", "暗影猎手", "", 'V', 10050,  6240, 27, 15},
}};

// A skill the hero casts is learnt with its learn box's letter; a passive
// one has a single box, whose letter also goes on a cast line no card shows.
#define ABILITY(sectionLiteral, box, learnBox) \
    section(sectionLiteral), key("Hotkey=", box), key("Researchhotkey=", learnBox)
// Like ABILITY, this expands to three comma-separated array elements and not to one expression, so
// it fits only where a list is expected. The one box goes to both key lines.
#define PASSIVE(sectionLiteral, box) \
    section(sectionLiteral), key("Hotkey=", box), key("Researchhotkey=", box)

// Take ABILITY("[AOmi]", 1, 17): Hotkey= gets the letter of box 1 and Researchhotkey= that of box
// 17, whose row names 1 as its cast box. Thirteen such skills and three passive ones (boxes 2, 10
// and 11) at three lines each make 48.
constexpr std::array<RecipeLine, 48> kRecipe{{
    ABILITY("[AOwk]", 0, 16),  ABILITY("[AOmi]", 1, 17),  PASSIVE("[AOcr]", 2),
    ABILITY("[AOww]", 3, 18),  ABILITY("[AOcl]", 4, 19),  ABILITY("[AOfs]", 5, 20),
    ABILITY("[AOsf]", 6, 21),  ABILITY("[AOeq]", 7, 22),  ABILITY("[AOsh]", 8, 23),
    ABILITY("[AOws]", 9, 24),  PASSIVE("[AOae]", 10),     PASSIVE("[AOre]", 11),
    ABILITY("[AOhw]", 12, 25), ABILITY("[AOhx]", 13, 26), ABILITY("[AOsw]", 14, 27),
    ABILITY("[AOvd]", 15, 28),
}};

#undef ABILITY
#undef PASSIVE
// clang-format on

static_assert(kEntries.size() == 29, "sixteen rows, thirteen of them with a learn box too");
static_assert(kRecipe.size() == 48, "yx.dat has 48 lines");
static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// The cast boxes named by rows 16 to 28 rise from 0 to 15 and skip the passive 2, 10 and 11. A new
// skill row placed before box 16 therefore shifts the number of each learn box, in the recipe as
// well.
static_assert(learnBoxesLast(kEntries), "learn boxes come last, one per cast box");
static_assert(recipeCoversBoxes<29>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kHeroes{"heroes",
                                 "英雄",
                                 "兽族英雄",
                                 29,
                                 "yx.dat",
                                 "yxchange.dat",
                                 Table<HotkeyEntry>::of(kEntries),
                                 Table<RecipeLine>::of(kRecipe),
                                 CategoryKind::Heroes,
                                 "orc"};

} // namespace

const HotkeyCategory &Categories::heroes()
{
    return kHeroes;
}
