#include "HotkeyCategory.h"
#include "NeutralTables.h"

namespace {

// The Tavern's eight heroes: each skill learnt and cast with one letter, a
// passive one only learnt, and the Tinker's way back from his robot form.
// clang-format off
constexpr std::array<HotkeyEntry, 33> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "医疗气雾", "炼金术士", "", 'E',  4410,  1440,  0},
    { 1, "酸性炸弹", "炼金术士", "", 'B',  4410,  1950,  1},
    { 2, "化学风暴", "炼金术士", "", 'R',  4410,  2460,  2},
    { 3, "点金术", "炼金术士", "", 'T',  4410,  2970,  3},
    { 4, "口袋工厂", "修补匠", "", 'F',  9390,  1440,  4},
    { 5, "火箭群", "修补匠", "", 'R',  9390,  1830,  5},
    { 6, "工程升级", "修补匠", "", 'E',  9390,  2220,  6},
    { 7, "机器人地精", "修补匠", "", 'B',  9390,  2610,  7},
    { 8, "恢复到修补匠形态", "修补匠", "", 'T',  9390,  3000,  8},
    { 9, "燃灰", "火焰巨魔", "", 'C', 14370,  1440,  9},
    {10, "灵魂燃烧", "火焰巨魔", "", 'B', 14370,  1950, 10},
    {11, "召唤炎魔", "火焰巨魔", "", 'W', 14370,  2460, 11},
    {12, "火山爆发", "火焰巨魔", "", 'V', 14370,  2970, 12},
    {13, "叉状闪电", "娜迦女海巫", "", 'F',  4410,  4320, 13},
    {14, "霜冻之箭", "娜迦女海巫", "", 'R',  4410,  4830, 14},
    {15, "魔法护盾", "娜迦女海巫", "", 'N',  4410,  5340, 15},
    {16, "龙卷风", "娜迦女海巫", "", 'T',  4410,  5850, 16},
    {17, "沉默魔法", "黑暗游侠", "", 'E',  9390,  4320, 17},
    {18, "黑暗之箭", "黑暗游侠", "", 'B',  9390,  4830, 18},
    {19, "生命汲取", "黑暗游侠", "", 'D',  9390,  5340, 19},
    {20, "符咒", "黑暗游侠", "", 'C',  9390,  5850, 20},
    {21, "火焰呼吸", "熊猫酒仙", "", 'F', 14370,  4320, 21},
    {22, "醉酒云雾", "熊猫酒仙", "", 'D', 14370,  4830, 22},
    {23, "醉拳", "熊猫酒仙", "", 'B', 14370,  5340, 23},
    {24, "火土风暴", "熊猫酒仙", "", 'E', 14370,  5850, 24},
    {25, "火焰雨", "深渊魔王", "", 'F',  6900,  7200, 25},
    {26, "恐怖嚎叫", "深渊魔王", "", 'T',  6900,  7710, 26},
    {27, "分裂攻击", "深渊魔王", "", 'C',  6900,  8220, 27},
    {28, "魔鬼缠身", "深渊魔王", "", 'D',  6900,  8730, 28},
    {29, "召唤熊", "驯兽师", "", 'G', 11880,  7200, 29},
    {30, "召唤豪猪", "驯兽师", "", 'Q', 11880,  7710, 30},
    {31, "召唤战鹰", "驯兽师", "", 'W', 11880,  8220, 31},
    {32, "惊吓", "驯兽师", "", 'T', 11880,  8730, 32},
}};

constexpr std::array<RecipeLine, 97> kRecipe{{
    section("[ANhs]"), key("Hotkey=", 0), key("Researchhotkey=", 0),
    section("[ANab]"), key("Hotkey=", 1), key("Researchhotkey=", 1),
    section("[ANcr]"), key("Hotkey=", 2), key("Researchhotkey=", 2),
    section("[ANtm]"), key("Hotkey=", 3), key("Researchhotkey=", 3),
    section("[ANsy]"), key("Hotkey=", 4), key("Researchhotkey=", 4),
    section("[ANcs]"), key("Hotkey=", 5), key("Researchhotkey=", 5),
    section("[ANeg]"), key("Hotkey=", 6), key("Researchhotkey=", 6),
    section("[ANrg]"), key("Hotkey=", 7), key("Researchhotkey=", 7), key("Unhotkey=", 8),
    section("[ANia]"), key("Hotkey=", 9), key("Researchhotkey=", 9),
    section("[ANso]"), key("Hotkey=", 10), key("Researchhotkey=", 10),
    section("[ANlm]"), key("Hotkey=", 11), key("Researchhotkey=", 11),
    section("[ANvc]"), key("Hotkey=", 12), key("Researchhotkey=", 12),
    section("[ANfl]"), key("Hotkey=", 13), key("Researchhotkey=", 13),
    section("[ANfa]"), key("Hotkey=", 14), key("Unhotkey=", 14), key("Researchhotkey=", 14),
    section("[ANms]"), key("Hotkey=", 15), key("Unhotkey=", 15), key("Researchhotkey=", 15),
    section("[ANto]"), key("Hotkey=", 16), key("Researchhotkey=", 16),
    section("[ANsi]"), key("Hotkey=", 17), key("Researchhotkey=", 17),
    section("[ANba]"), key("Hotkey=", 18), key("Researchhotkey=", 18),
    section("[ANdr]"), key("Hotkey=", 19), key("Researchhotkey=", 19),
    section("[ANch]"), key("Hotkey=", 20), key("Researchhotkey=", 20),
    section("[ANbf]"), key("Hotkey=", 21), key("Researchhotkey=", 21),
    section("[ANdh]"), key("Hotkey=", 22), key("Researchhotkey=", 22),
    section("[ANdb]"), key("Researchhotkey=", 23),
    section("[ANef]"), key("Hotkey=", 24), key("Researchhotkey=", 24),
    section("[ANrf]"), key("Hotkey=", 25), key("Researchhotkey=", 25),
    section("[ANht]"), key("Hotkey=", 26), key("Researchhotkey=", 26),
    section("[ANca]"), key("Researchhotkey=", 27),
    section("[ANdo]"), key("Hotkey=", 28), key("Researchhotkey=", 28),
    section("[ANsg]"), key("Hotkey=", 29), key("Researchhotkey=", 29),
    section("[ANsq]"), key("Hotkey=", 30), key("Researchhotkey=", 30),
    section("[ANsw]"), key("Hotkey=", 31), key("Researchhotkey=", 31),
    section("[ANst]"), key("Hotkey=", 32), key("Researchhotkey=", 32),
}};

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
static_assert(recipeCoversBoxes<33>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"neutral_heroes",
                                   "英雄",
                                   "中立英雄",
                                   33,
                                   "zlyx.dat",
                                   "zlyxchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Heroes,
                                   "neutral",
                                   Table<EditorPanel>::of(kPanels),
                                   kLargestEditorSize};

} // namespace

const HotkeyCategory &NeutralTables::heroes()
{
    return kCategory;
}
