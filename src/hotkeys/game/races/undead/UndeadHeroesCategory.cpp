/*
 * Sets out the undead hero skills as constant tables of boxes, output lines and panels. Sixteen
 * boxes stand for the skills, and thirteen further ones hold the learning letter of those that are
 * cast. The last column of a learn row names its cast box, and the recipe pairs the same two
 * numbers under one section. Edits to either side must keep both links equal; the accessor then
 * exposes the bundled result.
 */
#include "HotkeyCategory.h"
#include "UndeadTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 29> kEntries{{
    // box  label  panel  owner  default  left  top  tab  cast box
    { 0, "死亡缠绕", "死亡骑士", "", 'C',  4920,  1680,  1},
    { 1, "死亡契约", "死亡骑士", "", 'E',  4920,  2160,  3},
    { 2, "邪恶光环", "死亡骑士", "", 'U',  4410,  2760,  4},
    { 3, "操纵死尸", "死亡骑士", "", 'D',  4920,  3360,  6},
    { 4, "霜冻新星", "巫妖", "", 'N', 10560,  1680,  8},
    { 5, "霜冻护甲", "巫妖", "", 'F', 10560,  2160, 10},
    { 6, "黑暗仪式", "巫妖", "", 'R', 10560,  2760, 12},
    { 7, "死亡凋零", "巫妖", "", 'D', 10560,  3360, 14},
    { 8, "腐臭蜂群", "恐惧魔王", "", 'C',  4920,  4680, 16},
    { 9, "睡眠", "恐惧魔王", "", 'E',  4920,  5160, 18},
    {10, "吸血光环", "恐惧魔王", "", 'V',  4410,  5760, 19},
    {11, "地狱火", "恐惧魔王", "", 'N',  4920,  6240, 21},
    {12, "穿刺", "地穴领主", "", 'E', 10560,  4680, 23},
    {13, "尖刺外壳", "地穴领主", "", 'S', 10050,  5160, 24},
    {14, "腐尸甲虫", "地穴领主", "", 'C', 10560,  5760, 26},
    {15, "蝗虫群", "地穴领主", "", 'L', 10560,  6240, 28},
    {16, "死亡缠绕", "死亡骑士", "", 'C',  4410,  1680,  0,  0},
    {17, "死亡契约", "死亡骑士", "", 'E',  4410,  2160,  2,  1},
    {18, "操纵死尸", "死亡骑士", "", 'D',  4410,  3360,  5,  3},
    {19, "霜冻新星", "巫妖", "", 'N', 10050,  1680,  7,  4},
    {20, "霜冻护甲", "巫妖", "", 'F', 10050,  2160,  9,  5},
    {21, "黑暗仪式", "巫妖", "", 'R', 10050,  2760, 11,  6},
    {22, "死亡凋零", "巫妖", "", 'D', 10050,  3360, 13,  7},
    {23, "腐臭蜂群", "恐惧魔王", "", 'C',  4410,  4680, 15,  8},
    {24, "睡眠", "恐惧魔王", "", 'E',  4410,  5160, 17,  9},
    {25, "地狱火", "恐惧魔王", "", 'N',  4410,  6240, 20, 11},
    {26, "穿刺", "地穴领主", "", 'E', 10050,  4680, 22, 12},
    {27, "腐尸甲虫", "地穴领主", "", 'C', 10050,  5760, 25, 14},
    {28, "蝗虫群", "地穴领主", "", 'L', 10050,  6240, 27, 15},
}};

// Three skills, at boxes 2, 10 and 13, have a single box and get a Researchhotkey= line but no
// Hotkey= line. The other thirteen take their two keys from different boxes, such as 3 and 18 for
// [AUan]. That gives 13 * 3 + 3 * 2 = 45 lines.
constexpr std::array<RecipeLine, 45> kRecipe{{
    section("[AUdc]"), key("Hotkey=", 0), key("Researchhotkey=", 16),
    section("[AUdp]"), key("Hotkey=", 1), key("Researchhotkey=", 17),
    section("[AUau]"), key("Researchhotkey=", 2),
    section("[AUan]"), key("Hotkey=", 3), key("Researchhotkey=", 18),
    section("[AUfn]"), key("Hotkey=", 4), key("Researchhotkey=", 19),
    section("[AUfu]"), key("Hotkey=", 5), key("Researchhotkey=", 20),
    section("[AUdr]"), key("Hotkey=", 6), key("Researchhotkey=", 21),
    section("[AUdd]"), key("Hotkey=", 7), key("Researchhotkey=", 22),
    section("[AUcs]"), key("Hotkey=", 8), key("Researchhotkey=", 23),
    section("[AUsl]"), key("Hotkey=", 9), key("Researchhotkey=", 24),
    section("[AUav]"), key("Researchhotkey=", 10),
    section("[AUin]"), key("Hotkey=", 11), key("Researchhotkey=", 25),
    section("[AUim]"), key("Hotkey=", 12), key("Researchhotkey=", 26),
    section("[AUts]"), key("Researchhotkey=", 13),
    section("[AUcb]"), key("Hotkey=", 14), key("Researchhotkey=", 27),
    section("[AUls]"), key("Hotkey=", 15), key("Researchhotkey=", 28),
}};

// The four panels form a two by two grid, with the right column starting at 300 + 5310 + 480 =
// 6090 and the lower row at 1080 + 2850 + 180 = 4110. Inside a panel the learn box stands 510 to
// the left of its cast box, as with 4410 and 4920. Single-box skills use the left position.
constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"死亡骑士", 300, 1080, 5310, 2850},
    {"巫妖", 6090, 1080, 5310, 2850},
    {"恐惧魔王", 300, 4110, 5310, 2790},
    {"地穴领主", 6090, 4110, 5310, 2790},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Learn boxes run in the order of their cast boxes and leave out 2, 10 and 13. Box 25 thus belongs
// to cast box 11, and box 26 to 12. On screen the learn box comes first in tab order: box 16 has
// tab 0 and its cast box 0 has tab 1.
static_assert(learnBoxesLast(kEntries), "learn boxes come last, one per cast box");
static_assert(recipeCoversBoxes<29>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The count of 29 covers cast and learn boxes together, not the number of skills.
constexpr HotkeyCategory kCategory{"undead_heroes",
                                   "英雄",
                                   "不死族英雄",
                                   29,
                                   "bsyx.dat",
                                   "bsyxchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Heroes,
                                   "undead",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &UndeadTables::heroes()
{
    // The tables behind this reference are compile-time constants, so it can be used even while
    // other globals are being initialised.
    return kCategory;
}
