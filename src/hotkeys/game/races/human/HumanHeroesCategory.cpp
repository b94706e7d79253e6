#include "HotkeyCategory.h"
#include "HumanTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 16> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "暴风雪", "大魔法师", "", 'B',  4920, 1680,  0},
    { 1, "召唤水元素", "大魔法师", "", 'W',  4920, 2160,  1},
    { 2, "辉煌光环", "大魔法师", "", 'R',  4920, 2760,  2},
    { 3, "群体传送", "大魔法师", "", 'T',  4920, 3360,  3},
    { 4, "风暴之锤", "山丘之王", "", 'T', 10560, 1680,  4},
    { 5, "雷霆一击", "山丘之王", "", 'C', 10560, 2160,  5},
    { 6, "重击", "山丘之王", "", 'B', 10560, 2760,  6},
    { 7, "天神下凡", "山丘之王", "", 'V', 10560, 3360,  7},
    { 8, "神圣之光", "圣骑士", "", 'T',  4920, 4680,  8},
    { 9, "神圣护甲", "圣骑士", "", 'D',  4920, 5160,  9},
    {10, "专注光环", "圣骑士", "", 'V',  4920, 5760, 10},
    {11, "复活", "圣骑士", "", 'R',  4920, 6240, 11},
    {12, "烈焰风暴", "血魔法师", "", 'F', 10560, 4680, 12},
    {13, "驱散", "血魔法师", "", 'B', 10560, 5160, 13},
    {14, "魔法吸吮", "血魔法师", "", 'N', 10560, 5760, 14},
    {15, "火凤凰", "血魔法师", "", 'X', 10560, 6240, 15},
}};

constexpr std::array<RecipeLine, 47> kRecipe{{
    section("[AHbz]"), key("Hotkey=", 0), key("Researchhotkey=", 0),
    section("[AHwe]"), key("Hotkey=", 1), key("Researchhotkey=", 1),
    section("[AHab]"), key("Researchhotkey=", 2),
    section("[AHmt]"), key("Hotkey=", 3), key("Researchhotkey=", 3),
    section("[AHtb]"), key("Hotkey=", 4), key("Researchhotkey=", 4),
    section("[AHtc]"), key("Hotkey=", 5), key("Researchhotkey=", 5),
    section("[AHbh]"), key("Researchhotkey=", 6),
    section("[AHav]"), key("Hotkey=", 7), key("Unhotkey=", 7), key("Researchhotkey=", 7),
    section("[AHhb]"), key("Hotkey=", 8), key("Researchhotkey=", 8),
    section("[AHds]"), key("Hotkey=", 9), key("Unhotkey=", 9), key("Researchhotkey=", 9),
    section("[AHad]"), key("Researchhotkey=", 10),
    section("[AHre]"), key("Hotkey=", 11), key("Researchhotkey=", 11),
    section("[AHfs]"), key("Hotkey=", 12), key("Researchhotkey=", 12),
    section("[AHbn]"), key("Hotkey=", 13), key("Researchhotkey=", 13),
    section("[AHdr]"), key("Hotkey=", 14), key("Researchhotkey=", 14),
    section("[AHpx]"), key("Hotkey=", 15), key("Researchhotkey=", 15),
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
static_assert(recipeCoversBoxes<16>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"human_heroes",
                                   "英雄",
                                   "人族英雄",
                                   16,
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
