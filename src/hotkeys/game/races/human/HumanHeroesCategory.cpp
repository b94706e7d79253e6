/*
 * Holds the hotkeys of the four human heroes, where an active skill has two boxes: one for casting
 * it and one for learning it. Boxes 0 to 15 are one per skill, and boxes 16 to 28 are the learn
 * boxes, whose last column names the matching cast box. On screen the learn box stands 510 twips
 * left of its cast box and is tabbed first, so box 16 has tab 0 and box 0 has tab 1.
 */
#include "HotkeyCategory.h"
#include "HumanTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 29> kEntries{{
    // box  label  panel  owner  default  left  top  tab  cast box
    { 0, "暴风雪", "大魔法师", "", 'B',  4920,  1680,  1},
    { 1, "召唤水元素", "大魔法师", "", 'W',  4920,  2160,  3},
    { 2, "辉煌光环", "大魔法师", "", 'R',  4410,  2760,  4},
    { 3, "群体传送", "大魔法师", "", 'T',  4920,  3360,  6},
    { 4, "风暴之锤", "山丘之王", "", 'T', 10560,  1680,  8},
    { 5, "雷霆一击", "山丘之王", "", 'C', 10560,  2160, 10},
    { 6, "重击", "山丘之王", "", 'B', 10050,  2760, 11},
    { 7, "天神下凡", "山丘之王", "", 'V', 10560,  3360, 13},
    { 8, "神圣之光", "圣骑士", "", 'T',  4920,  4680, 15},
    { 9, "神圣护甲", "圣骑士", "", 'D',  4920,  5160, 17},
    {10, "专注光环", "圣骑士", "", 'V',  4410,  5760, 18},
    {11, "复活", "圣骑士", "", 'R',  4920,  6240, 20},
    {12, "烈焰风暴", "血魔法师", "", 'F', 10560,  4680, 22},
    {13, "驱散", "血魔法师", "", 'B', 10560,  5160, 24},
    {14, "魔法吸吮", "血魔法师", "", 'N', 10560,  5760, 26},
    {15, "火凤凰", "血魔法师", "", 'X', 10560,  6240, 28},
    {16, "暴风雪", "大魔法师", "", 'B',  4410,  1680,  0,  0},
    {17, "召唤水元素", "大魔法师", "", 'W',  4410,  2160,  2,  1},
    {18, "群体传送", "大魔法师", "", 'T',  4410,  3360,  5,  3},
    {19, "风暴之锤", "山丘之王", "", 'T', 10050,  1680,  7,  4},
    {20, "雷霆一击", "山丘之王", "", 'C', 10050,  2160,  9,  5},
    {21, "天神下凡", "山丘之王", "", 'V', 10050,  3360, 12,  7},
    {22, "神圣之光", "圣骑士", "", 'T',  4410,  4680, 14,  8},
    {23, "神圣护甲", "圣骑士", "", 'D',  4410,  5160, 16,  9},
    {24, "复活", "圣骑士", "", 'R',  4410,  6240, 19, 11},
    {25, "烈焰风暴", "血魔法师", "", 'F', 10050,  4680, 21, 12},
    {26, "驱散", "血魔法师", "", 'B', 10050,  5160, 23, 13},
    {27, "魔法吸吮", "血魔法师", "", 'N', 10050,  5760, 25, 14},
    {28, "火凤凰", "血魔法师", "", 'X', 10050,  6240, 27, 15},
}};

// Researchhotkey takes the learn box and Hotkey the cast box. The passive skills, boxes 2, 6 and
// 10, have just a Researchhotkey, and so stand in the learn column although their numbers lie
// among the cast boxes. [AHav] and [AHds] fill Unhotkey from their cast box, so one letter
// switches the skill on and off.
constexpr std::array<RecipeLine, 47> kRecipe{{
    section("[AHbz]"), key("Hotkey=", 0), key("Researchhotkey=", 16),
    section("[AHwe]"), key("Hotkey=", 1), key("Researchhotkey=", 17),
    section("[AHab]"), key("Researchhotkey=", 2),
    section("[AHmt]"), key("Hotkey=", 3), key("Researchhotkey=", 18),
    section("[AHtb]"), key("Hotkey=", 4), key("Researchhotkey=", 19),
    section("[AHtc]"), key("Hotkey=", 5), key("Researchhotkey=", 20),
    section("[AHbh]"), key("Researchhotkey=", 6),
    section("[AHav]"), key("Hotkey=", 7), key("Unhotkey=", 7), key("Researchhotkey=", 21),
    section("[AHhb]"), key("Hotkey=", 8), key("Researchhotkey=", 22),
    section("[AHds]"), key("Hotkey=", 9), key("Unhotkey=", 9), key("Researchhotkey=", 23),
    section("[AHad]"), key("Researchhotkey=", 10),
    section("[AHre]"), key("Hotkey=", 11), key("Researchhotkey=", 24),
    section("[AHfs]"), key("Hotkey=", 12), key("Researchhotkey=", 25),
    section("[AHbn]"), key("Hotkey=", 13), key("Researchhotkey=", 26),
    section("[AHdr]"), key("Hotkey=", 14), key("Researchhotkey=", 27),
    section("[AHpx]"), key("Hotkey=", 15), key("Researchhotkey=", 28),
}};

constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"大魔法师", 300, 1080, 5310, 2850},
    {"山丘之王", 6090, 1080, 5310, 2850},
    {"圣骑士", 300, 4110, 5310, 2790},
    {"血魔法师", 6090, 4110, 5310, 2790},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Passive skills get no second box, so the distance between a pair is not fixed: box 17 belongs to
// box 1, but box 18 to box 3. Take the partner from the last column, never from a subtraction.
static_assert(learnBoxesLast(kEntries), "learn boxes come last, one per cast box");
static_assert(recipeCoversBoxes<29>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The 29 counts boxes, not skills: 16 skills plus 13 learn boxes.
constexpr HotkeyCategory kCategory{"human_heroes",
                                   "英雄",
                                   "人族英雄",
                                   29,
                                   "rzyx.dat",
                                   "rzyxchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Heroes,
                                   "human",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &HumanTables::heroes()
{
    return kCategory;
}
