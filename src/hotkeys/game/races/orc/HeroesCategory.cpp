#include "HotkeyCategory.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 16> kEntries{{
    // box  label         panel        owner default left   top  tab
    { 0, "疾风步",   "剑圣",     "", 'W',  4920, 1680,  0},
    { 1, "分身",     "剑圣",     "", 'R',  4920, 2160,  1},
    { 2, "致命一击", "剑圣",     "", 'C',  4920, 2760,  2},
    { 3, "剑圣风暴", "剑圣",     "", 'B',  4920, 3360,  3},
    { 4, "闪电链",   "先知",     "", 'C', 10560, 1680,  4},
    { 5, "透视",     "先知",     "", 'F', 10560, 2160,  5},
    { 6, "幽魂之狼", "先知",     "", 'T', 10560, 2760,  6},
    { 7, "地震",     "先知",     "", 'E', 10560, 3360,  7},
    { 8, "震荡波",   "牛头酋长", "", 'W',  4920, 4680,  8},
    { 9, "战争践踏", "牛头酋长", "", 'T',  4920, 5160,  9},
    {10, "耐久光环", "牛头酋长", "", 'E',  4920, 5760, 10},
    {11, "重生",     "牛头酋长", "", 'R',  4920, 6240, 11},
    {12, "医疗波",   "暗影猎手", "", 'E', 10560, 4680, 12},
    {13, "变形术",   "暗影猎手", "", 'X', 10560, 5160, 13},
    {14, "毒蛇守卫", "暗影猎手", "", 'W', 10560, 5760, 14},
    {15, "无敌魔咒", "暗影猎手", "", 'V', 10560, 6240, 15},
}};

// Every hero ability is cast and learnt with the same letter.
#define ABILITY(sectionLiteral, box) \
    section(sectionLiteral), key("Hotkey=", box), key("Researchhotkey=", box)

constexpr std::array<RecipeLine, 48> kRecipe{{
    ABILITY("[AOwk]", 0),  ABILITY("[AOmi]", 1),  ABILITY("[AOcr]", 2),  ABILITY("[AOww]", 3),
    ABILITY("[AOcl]", 4),  ABILITY("[AOfs]", 5),  ABILITY("[AOsf]", 6),  ABILITY("[AOeq]", 7),
    ABILITY("[AOsh]", 8),  ABILITY("[AOws]", 9),  ABILITY("[AOae]", 10), ABILITY("[AOre]", 11),
    ABILITY("[AOhw]", 12), ABILITY("[AOhx]", 13), ABILITY("[AOsw]", 14), ABILITY("[AOvd]", 15),
}};

#undef ABILITY
// clang-format on

static_assert(kEntries.size() == 16, "the heroes screen has sixteen boxes");
static_assert(kRecipe.size() == 48, "yx.dat has 48 lines");
static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<16>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kHeroes{"heroes",
                                 "英雄",
                                 "兽族英雄",
                                 16,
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
