/*
 * Defines the hero ability screen, where an ability can have two letters: one to cast it and one
 * to learn it. Boxes 0 to 15 stand for the sixteen abilities, and boxes 16 to 28 are the learn
 * boxes, each naming its cast box in the last column. The recipe joins the two again under one
 * section, and the category object passes rows, recipe and panels on together.
 */
#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 29> kEntries{{
    // box  label  panel  owner  default  left  top  tab  cast box
    { 0, "法力燃烧", "恶魔猎手", "", 'B',  4920,  1680,  1},
    { 1, "献祭", "恶魔猎手", "", 'L',  4920,  2160,  3},
    { 2, "闪避", "恶魔猎手", "", 'E',  4410,  2760,  4},
    { 3, "变身", "恶魔猎手", "", 'T',  4920,  3360,  6},
    { 4, "纠缠根须", "丛林守护者", "", 'E', 10560,  1680,  8},
    { 5, "自然之力", "丛林守护者", "", 'F', 10560,  2160, 10},
    { 6, "荆棘光环", "丛林守护者", "", 'R', 10050,  2760, 11},
    { 7, "宁静", "丛林守护者", "", 'T', 10560,  3360, 13},
    { 8, "侦察", "月之女祭司", "", 'C',  4920,  4680, 15},
    { 9, "灼热之箭", "月之女祭司", "", 'R',  4920,  5160, 17},
    {10, "强击光环", "月之女祭司", "", 'T',  4410,  5760, 18},
    {11, "群星坠落", "月之女祭司", "", 'F',  4920,  6240, 20},
    {12, "刀阵旋风", "守望者", "", 'F', 10560,  4680, 22},
    {13, "闪烁", "守望者", "", 'B', 10560,  5160, 24},
    {14, "暗影突袭", "守望者", "", 'D', 10560,  5760, 26},
    {15, "复仇之魂", "守望者", "", 'V', 10560,  6240, 28},
    {16, "法力燃烧", "恶魔猎手", "", 'B',  4410,  1680,  0,  0},
    {17, "献祭", "恶魔猎手", "", 'L',  4410,  2160,  2,  1},
    {18, "变身", "恶魔猎手", "", 'T',  4410,  3360,  5,  3},
    {19, "纠缠根须", "丛林守护者", "", 'E', 10050,  1680,  7,  4},
    {20, "自然之力", "丛林守护者", "", 'F', 10050,  2160,  9,  5},
    {21, "宁静", "丛林守护者", "", 'T', 10050,  3360, 12,  7},
    {22, "侦察", "月之女祭司", "", 'C',  4410,  4680, 14,  8},
    {23, "灼热之箭", "月之女祭司", "", 'R',  4410,  5160, 16,  9},
    {24, "群星坠落", "月之女祭司", "", 'F',  4410,  6240, 19, 11},
    {25, "刀阵旋风", "守望者", "", 'F', 10050,  4680, 21, 12},
    {26, "闪烁", "守望者", "", 'B', 10050,  5160, 23, 13},
    {27, "暗影突袭", "守望者", "", 'D', 10050,  5760, 25, 14},
    {28, "复仇之魂", "守望者", "", 'V', 10050,  6240, 27, 15},
}};

// Hotkey= takes the cast box and Researchhotkey= the learn box, so [AEmb] reads box 0 for casting
// and box 16 for learning. The passive abilities 闪避, 荆棘光环 and 强击光环 are never cast: their boxes 2,
// 6 and 10 go straight to Researchhotkey= and have no learn box. That gives 16 sections, 13
// Hotkey=, 2 Unhotkey= and 16 Researchhotkey= lines, 47 in all.
constexpr std::array<RecipeLine, 47> kRecipe{{
    section("[AEmb]"), key("Hotkey=", 0), key("Researchhotkey=", 16),
    section("[AEim]"), key("Hotkey=", 1), key("Unhotkey=", 1), key("Researchhotkey=", 17),
    section("[AEev]"), key("Researchhotkey=", 2),
    section("[AEme]"), key("Hotkey=", 3), key("Researchhotkey=", 18),
    section("[AEer]"), key("Hotkey=", 4), key("Researchhotkey=", 19),
    section("[AEfn]"), key("Hotkey=", 5), key("Researchhotkey=", 20),
    section("[AEah]"), key("Researchhotkey=", 6),
    section("[AEtq]"), key("Hotkey=", 7), key("Researchhotkey=", 21),
    section("[AEst]"), key("Hotkey=", 8), key("Researchhotkey=", 22),
    section("[AHfa]"), key("Hotkey=", 9), key("Unhotkey=", 9), key("Researchhotkey=", 23),
    section("[AEar]"), key("Researchhotkey=", 10),
    section("[AEsf]"), key("Hotkey=", 11), key("Researchhotkey=", 24),
    section("[AEfk]"), key("Hotkey=", 12), key("Researchhotkey=", 25),
    section("[AEbl]"), key("Hotkey=", 13), key("Researchhotkey=", 26),
    section("[AEsh]"), key("Hotkey=", 14), key("Researchhotkey=", 27),
    section("[AEsv]"), key("Hotkey=", 15), key("Researchhotkey=", 28),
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
// Keeps the learn boxes behind the cast boxes they point to. There are 13 and not 16 because the
// three passives need none. On screen the learn box stands 510 to the left of its cast box and
// comes just before it in tab order, as box 16 with tab 0 and box 0 with tab 1.
static_assert(learnBoxesLast(kEntries), "learn boxes come last, one per cast box");
static_assert(recipeCoversBoxes<29>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The count of 29 includes the learn boxes, 16 + 13, not just the abilities.
constexpr HotkeyCategory kCategory{"nightelf_heroes",
                                   "英雄",
                                   "暗夜精灵英雄",
                                   29,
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
