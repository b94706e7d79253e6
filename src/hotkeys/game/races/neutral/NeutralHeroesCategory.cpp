/*
 * Holds the hotkeys of the Tavern's heroes in one constant category. Boxes 0 to 32 come first,
 * hero by hero, and boxes 33 to 62 are the learn boxes in the same order, each naming its cast box
 * in the last column. The recipe brings a skill's boxes together again under one section. The tab
 * column does the same on the screen, going through a hero row by row with the learn box before
 * the cast box: box 33 is tab 0, box 0 tab 1, box 34 tab 2.
 */
#include "HotkeyCategory.h"
#include "NeutralTables.h"

namespace {

// The Tavern's eight heroes: each skill the hero casts has a cast box and,
// after every other box, a learn box; a passive one only its learn box; and
// the Tinker's way back from his robot form only its cast box.
// clang-format off
constexpr std::array<HotkeyEntry, 63> kEntries{{
    // box  label  panel  owner  default  left  top  tab  cast box
    { 0, "医疗气雾", "炼金术士", "", 'E',  4410,  1440,  1},
    { 1, "酸性炸弹", "炼金术士", "", 'B',  4410,  1950,  3},
    { 2, "化学风暴", "炼金术士", "", 'R',  4410,  2460,  5},
    { 3, "点金术", "炼金术士", "", 'T',  4410,  2970,  7},
    { 4, "口袋工厂", "修补匠", "", 'F',  9390,  1440,  9},
    { 5, "火箭群", "修补匠", "", 'R',  9390,  1830, 11},
    { 6, "工程升级", "修补匠", "", 'E',  9390,  2220, 13},
    { 7, "机器人地精", "修补匠", "", 'B',  9390,  2610, 15},
    { 8, "恢复到修补匠形态", "修补匠", "", 'T',  9390,  3000, 16},
    { 9, "燃灰", "火焰巨魔", "", 'C', 14370,  1440, 18},
    {10, "灵魂燃烧", "火焰巨魔", "", 'B', 14370,  1950, 20},
    {11, "召唤炎魔", "火焰巨魔", "", 'W', 14370,  2460, 22},
    {12, "火山爆发", "火焰巨魔", "", 'V', 14370,  2970, 24},
    {13, "叉状闪电", "娜迦女海巫", "", 'F',  4410,  4320, 26},
    {14, "霜冻之箭", "娜迦女海巫", "", 'R',  4410,  4830, 28},
    {15, "魔法护盾", "娜迦女海巫", "", 'N',  4410,  5340, 30},
    {16, "龙卷风", "娜迦女海巫", "", 'T',  4410,  5850, 32},
    {17, "沉默魔法", "黑暗游侠", "", 'E',  9390,  4320, 34},
    {18, "黑暗之箭", "黑暗游侠", "", 'B',  9390,  4830, 36},
    {19, "生命汲取", "黑暗游侠", "", 'D',  9390,  5340, 38},
    {20, "符咒", "黑暗游侠", "", 'C',  9390,  5850, 40},
    {21, "火焰呼吸", "熊猫酒仙", "", 'F', 14370,  4320, 42},
    {22, "醉酒云雾", "熊猫酒仙", "", 'D', 14370,  4830, 44},
    {23, "醉拳", "熊猫酒仙", "", 'B', 13860,  5340, 45},
    {24, "火土风暴", "熊猫酒仙", "", 'E', 14370,  5850, 47},
    {25, "火焰雨", "深渊魔王", "", 'F',  6900,  7200, 49},
    {26, "恐怖嚎叫", "深渊魔王", "", 'T',  6900,  7710, 51},
    {27, "分裂攻击", "深渊魔王", "", 'C',  6390,  8220, 52},
    {28, "魔鬼缠身", "深渊魔王", "", 'D',  6900,  8730, 54},
    {29, "召唤熊", "驯兽师", "", 'G', 11880,  7200, 56},
    {30, "召唤豪猪", "驯兽师", "", 'Q', 11880,  7710, 58},
    {31, "召唤战鹰", "驯兽师", "", 'W', 11880,  8220, 60},
    {32, "惊吓", "驯兽师", "", 'T', 11880,  8730, 62},
    {33, "医疗气雾", "炼金术士", "", 'E',  3900,  1440,  0,  0},
    {34, "酸性炸弹", "炼金术士", "", 'B',  3900,  1950,  2,  1},
    {35, "化学风暴", "炼金术士", "", 'R',  3900,  2460,  4,  2},
    {36, "点金术", "炼金术士", "", 'T',  3900,  2970,  6,  3},
    {37, "口袋工厂", "修补匠", "", 'F',  8880,  1440,  8,  4},
    {38, "火箭群", "修补匠", "", 'R',  8880,  1830, 10,  5},
    {39, "工程升级", "修补匠", "", 'E',  8880,  2220, 12,  6},
    {40, "机器人地精", "修补匠", "", 'B',  8880,  2610, 14,  7},
    {41, "燃灰", "火焰巨魔", "", 'C', 13860,  1440, 17,  9},
    {42, "灵魂燃烧", "火焰巨魔", "", 'B', 13860,  1950, 19, 10},
    {43, "召唤炎魔", "火焰巨魔", "", 'W', 13860,  2460, 21, 11},
    {44, "火山爆发", "火焰巨魔", "", 'V', 13860,  2970, 23, 12},
    {45, "叉状闪电", "娜迦女海巫", "", 'F',  3900,  4320, 25, 13},
    {46, "霜冻之箭", "娜迦女海巫", "", 'R',  3900,  4830, 27, 14},
    {47, "魔法护盾", "娜迦女海巫", "", 'N',  3900,  5340, 29, 15},
    {48, "龙卷风", "娜迦女海巫", "", 'T',  3900,  5850, 31, 16},
    {49, "沉默魔法", "黑暗游侠", "", 'E',  8880,  4320, 33, 17},
    {50, "黑暗之箭", "黑暗游侠", "", 'B',  8880,  4830, 35, 18},
    {51, "生命汲取", "黑暗游侠", "", 'D',  8880,  5340, 37, 19},
    {52, "符咒", "黑暗游侠", "", 'C',  8880,  5850, 39, 20},
    {53, "火焰呼吸", "熊猫酒仙", "", 'F', 13860,  4320, 41, 21},
    {54, "醉酒云雾", "熊猫酒仙", "", 'D', 13860,  4830, 43, 22},
    {55, "火土风暴", "熊猫酒仙", "", 'E', 13860,  5850, 46, 24},
    {56, "火焰雨", "深渊魔王", "", 'F',  6390,  7200, 48, 25},
    {57, "恐怖嚎叫", "深渊魔王", "", 'T',  6390,  7710, 50, 26},
    {58, "魔鬼缠身", "深渊魔王", "", 'D',  6390,  8730, 53, 28},
    {59, "召唤熊", "驯兽师", "", 'G', 11370,  7200, 55, 29},
    {60, "召唤豪猪", "驯兽师", "", 'Q', 11370,  7710, 57, 30},
    {61, "召唤战鹰", "驯兽师", "", 'W', 11370,  8220, 59, 31},
    {62, "惊吓", "驯兽师", "", 'T', 11370,  8730, 61, 32},
}};

// The usual skill has a Hotkey from its cast box and a Researchhotkey from its learn box. [ANdb]
// and [ANca] are passive and have just the latter, from boxes 23 and 27. [ANrg] is the one section
// fed by three boxes: 7 to transform, 40 to learn and 8 to change back. [ANfa] and [ANms] instead
// reuse their cast box, 14 or 15, for Unhotkey, so one letter works both ways. With 32 sections
// and 65 keys this makes the 97 lines.
constexpr std::array<RecipeLine, 97> kRecipe{{
    section("[ANhs]"), key("Hotkey=", 0), key("Researchhotkey=", 33),
    section("[ANab]"), key("Hotkey=", 1), key("Researchhotkey=", 34),
    section("[ANcr]"), key("Hotkey=", 2), key("Researchhotkey=", 35),
    section("[ANtm]"), key("Hotkey=", 3), key("Researchhotkey=", 36),
    section("[ANsy]"), key("Hotkey=", 4), key("Researchhotkey=", 37),
    section("[ANcs]"), key("Hotkey=", 5), key("Researchhotkey=", 38),
    section("[ANeg]"), key("Hotkey=", 6), key("Researchhotkey=", 39),
    section("[ANrg]"), key("Hotkey=", 7), key("Researchhotkey=", 40), key("Unhotkey=", 8),
    section("[ANia]"), key("Hotkey=", 9), key("Researchhotkey=", 41),
    section("[ANso]"), key("Hotkey=", 10), key("Researchhotkey=", 42),
    section("[ANlm]"), key("Hotkey=", 11), key("Researchhotkey=", 43),
    section("[ANvc]"), key("Hotkey=", 12), key("Researchhotkey=", 44),
    section("[ANfl]"), key("Hotkey=", 13), key("Researchhotkey=", 45),
    section("[ANfa]"), key("Hotkey=", 14), key("Unhotkey=", 14), key("Researchhotkey=", 46),
    section("[ANms]"), key("Hotkey=", 15), key("Unhotkey=", 15), key("Researchhotkey=", 47),
    section("[ANto]"), key("Hotkey=", 16), key("Researchhotkey=", 48),
    section("[ANsi]"), key("Hotkey=", 17), key("Researchhotkey=", 49),
    section("[ANba]"), key("Hotkey=", 18), key("Researchhotkey=", 50),
    section("[ANdr]"), key("Hotkey=", 19), key("Researchhotkey=", 51),
    section("[ANch]"), key("Hotkey=", 20), key("Researchhotkey=", 52),
    section("[ANbf]"), key("Hotkey=", 21), key("Researchhotkey=", 53),
    section("[ANdh]"), key("Hotkey=", 22), key("Researchhotkey=", 54),
    section("[ANdb]"), key("Researchhotkey=", 23),
    section("[ANef]"), key("Hotkey=", 24), key("Researchhotkey=", 55),
    section("[ANrf]"), key("Hotkey=", 25), key("Researchhotkey=", 56),
    section("[ANht]"), key("Hotkey=", 26), key("Researchhotkey=", 57),
    section("[ANca]"), key("Researchhotkey=", 27),
    section("[ANdo]"), key("Hotkey=", 28), key("Researchhotkey=", 58),
    section("[ANsg]"), key("Hotkey=", 29), key("Researchhotkey=", 59),
    section("[ANsq]"), key("Hotkey=", 30), key("Researchhotkey=", 60),
    section("[ANsw]"), key("Hotkey=", 31), key("Researchhotkey=", 61),
    section("[ANst]"), key("Hotkey=", 32), key("Researchhotkey=", 62),
}};

// The panels are of one size, three in each of the first two rows and two in the last. Those two
// start at 2790, half a step of 4980 right of 300, which centres them. Learn boxes lie 3600 from a
// panel's left edge and cast boxes 4110, so the panel at 5280 has them at 8880 and 9390. Four rows
// are spaced 510 apart; the Tinker has five, set 390 apart so that they fit the same height.
constexpr std::array<EditorPanel, 8> kPanels{{
    // heading  left  top  width  height (twips)
    {"炼金术士", 300, 900, 4800, 2760},
    {"修补匠", 5280, 900, 4800, 2760},
    {"火焰巨魔", 10260, 900, 4800, 2760},
    {"娜迦女海巫", 300, 3780, 4800, 2760},
    {"黑暗游侠", 5280, 3780, 4800, 2760},
    {"熊猫酒仙", 10260, 3780, 4800, 2760},
    {"深渊魔王", 2790, 6660, 4800, 2760},
    {"驯兽师", 7770, 6660, 4800, 2760},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// The distance from a learn box to its cast box shrinks by one after each box without a partner.
// It is 33 up to box 40, 32 from box 41 because box 8 has none, 31 from box 55 after the passive
// box 23, and 30 from box 58 after the passive box 27. Inserting a cast box shifts the numbers of
// all learn boxes, so their last column and the recipe have to follow.
static_assert(learnBoxesLast(kEntries), "learn boxes come last, one per cast box");
// A box used twice, such as 14, still counts as covered, so losing one of its two lines would not
// be caught here.
static_assert(recipeCoversBoxes<63>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The panels reach 15060 twips across and 9420 down, while those of the neutral items end at 11670
// and 7290; hence the largest editor size. The 63 is 33 boxes for casting, passives and the way
// back, plus 30 learn boxes.
constexpr HotkeyCategory kCategory{"neutral_heroes",
                                   "英雄",
                                   "中立英雄",
                                   63,
                                   "zlyx.dat",
                                   "zlyxchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Heroes,
                                   "neutral",
                                   Table<EditorPanel>::of(kPanels),
                                   kLargestEditorSize};

} // namespace

// Races::all() stores this object's address, so it has to be the same object on each call.
const HotkeyCategory &NeutralTables::heroes()
{
    return kCategory;
}
