#include "HotkeyCategory.h"
#include "UndeadTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 16> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "死亡缠绕", "死亡骑士", "", 'C',  4920, 1680,  0},
    { 1, "死亡契约", "死亡骑士", "", 'E',  4920, 2160,  1},
    { 2, "邪恶光环", "死亡骑士", "", 'U',  4920, 2760,  2},
    { 3, "操纵死尸", "死亡骑士", "", 'D',  4920, 3360,  3},
    { 4, "霜冻新星", "巫妖", "", 'N', 10560, 1680,  4},
    { 5, "霜冻护甲", "巫妖", "", 'F', 10560, 2160,  5},
    { 6, "黑暗仪式", "巫妖", "", 'R', 10560, 2760,  6},
    { 7, "死亡凋零", "巫妖", "", 'D', 10560, 3360,  7},
    { 8, "腐臭蜂群", "恐惧魔王", "", 'C',  4920, 4680,  8},
    { 9, "睡眠", "恐惧魔王", "", 'E',  4920, 5160,  9},
    {10, "吸血光环", "恐惧魔王", "", 'V',  4920, 5760, 10},
    {11, "地狱火", "恐惧魔王", "", 'N',  4920, 6240, 11},
    {12, "穿刺", "地穴领主", "", 'E', 10560, 4680, 12},
    {13, "尖刺外壳", "地穴领主", "", 'S', 10560, 5160, 13},
    {14, "腐尸甲虫", "地穴领主", "", 'C', 10560, 5760, 14},
    {15, "蝗虫群", "地穴领主", "", 'L', 10560, 6240, 15},
}};

constexpr std::array<RecipeLine, 45> kRecipe{{
    section("[AUdc]"), key("Hotkey=", 0), key("Researchhotkey=", 0),
    section("[AUdp]"), key("Hotkey=", 1), key("Researchhotkey=", 1),
    section("[AUau]"), key("Researchhotkey=", 2),
    section("[AUan]"), key("Hotkey=", 3), key("Researchhotkey=", 3),
    section("[AUfn]"), key("Hotkey=", 4), key("Researchhotkey=", 4),
    section("[AUfu]"), key("Hotkey=", 5), key("Researchhotkey=", 5),
    section("[AUdr]"), key("Hotkey=", 6), key("Researchhotkey=", 6),
    section("[AUdd]"), key("Hotkey=", 7), key("Researchhotkey=", 7),
    section("[AUcs]"), key("Hotkey=", 8), key("Researchhotkey=", 8),
    section("[AUsl]"), key("Hotkey=", 9), key("Researchhotkey=", 9),
    section("[AUav]"), key("Researchhotkey=", 10),
    section("[AUin]"), key("Hotkey=", 11), key("Researchhotkey=", 11),
    section("[AUim]"), key("Hotkey=", 12), key("Researchhotkey=", 12),
    section("[AUts]"), key("Researchhotkey=", 13),
    section("[AUcb]"), key("Hotkey=", 14), key("Researchhotkey=", 14),
    section("[AUls]"), key("Hotkey=", 15), key("Researchhotkey=", 15),
}};

constexpr std::array<EditorPanel, 4> kPanels{{
    // heading  left  top  width  height (twips)
    {"死亡骑士", 300, 1080, 5310, 2850},
    {"巫妖", 6090, 1080, 5310, 2850},
    {"恐惧魔王", 300, 4110, 5310, 2790},
    {"地穴领主", 6090, 4110, 5310, 2790},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
static_assert(recipeCoversBoxes<16>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"undead_heroes",
                                   "英雄",
                                   "不死族英雄",
                                   16,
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
    return kCategory;
}
