#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 16> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "法力燃烧", "恶魔猎手", "", 'B',  4920, 1680,  0},
    { 1, "献祭", "恶魔猎手", "", 'L',  4920, 2160,  1},
    { 2, "闪避", "恶魔猎手", "", 'E',  4920, 2760,  2},
    { 3, "变身", "恶魔猎手", "", 'T',  4920, 3360,  3},
    { 4, "纠缠根须", "丛林守护者", "", 'E', 10560, 1680,  4},
    { 5, "自然之力", "丛林守护者", "", 'F', 10560, 2160,  5},
    { 6, "荆棘光环", "丛林守护者", "", 'R', 10560, 2760,  6},
    { 7, "宁静", "丛林守护者", "", 'T', 10560, 3360,  7},
    { 8, "侦察", "月之女祭司", "", 'C',  4920, 4680,  8},
    { 9, "灼热之箭", "月之女祭司", "", 'R',  4920, 5160,  9},
    {10, "强击光环", "月之女祭司", "", 'T',  4920, 5760, 10},
    {11, "群星坠落", "月之女祭司", "", 'F',  4920, 6240, 11},
    {12, "刀阵旋风", "守望者", "", 'F', 10560, 4680, 12},
    {13, "闪烁", "守望者", "", 'B', 10560, 5160, 13},
    {14, "暗影突袭", "守望者", "", 'D', 10560, 5760, 14},
    {15, "复仇之魂", "守望者", "", 'V', 10560, 6240, 15},
}};

constexpr std::array<RecipeLine, 47> kRecipe{{
    section("[AEmb]"), key("Hotkey=", 0), key("Researchhotkey=", 0),
    section("[AEim]"), key("Hotkey=", 1), key("Unhotkey=", 1), key("Researchhotkey=", 1),
    section("[AEev]"), key("Researchhotkey=", 2),
    section("[AEme]"), key("Hotkey=", 3), key("Researchhotkey=", 3),
    section("[AEer]"), key("Hotkey=", 4), key("Researchhotkey=", 4),
    section("[AEfn]"), key("Hotkey=", 5), key("Researchhotkey=", 5),
    section("[AEah]"), key("Researchhotkey=", 6),
    section("[AEtq]"), key("Hotkey=", 7), key("Researchhotkey=", 7),
    section("[AEst]"), key("Hotkey=", 8), key("Researchhotkey=", 8),
    section("[AHfa]"), key("Hotkey=", 9), key("Unhotkey=", 9), key("Researchhotkey=", 9),
    section("[AEar]"), key("Researchhotkey=", 10),
    section("[AEsf]"), key("Hotkey=", 11), key("Researchhotkey=", 11),
    section("[AEfk]"), key("Hotkey=", 12), key("Researchhotkey=", 12),
    section("[AEbl]"), key("Hotkey=", 13), key("Researchhotkey=", 13),
    section("[AEsh]"), key("Hotkey=", 14), key("Researchhotkey=", 14),
    section("[AEsv]"), key("Hotkey=", 15), key("Researchhotkey=", 15),
}};

constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"恶魔猎手", 300, 1080, 5310, 2850},
    {"丛林守护者", 6090, 1080, 5310, 2850},
    {"月之女祭司", 300, 4110, 5310, 2790},
    {"守望者", 6090, 4110, 5310, 2790},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<16>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"nightelf_heroes",
                                   "英雄",
                                   "暗夜精灵英雄",
                                   16,
                                   "jlyx.dat",
                                   "jlyxchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Heroes,
                                   "nightelf",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &NightElfTables::heroes()
{
    return kCategory;
}
