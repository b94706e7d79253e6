/*
 * Defines the Night Elf units screen: the abilities of the units and the wisp's list of buildings
 * to construct. Letters belong to boxes, and the recipe spreads them over the output, in two cases
 * sending one box to two sections. Panels group the boxes by unit, with the wisp's build list in a
 * panel of its own. The accessor at the end returns the finished category as a constant.
 */
#include "HotkeyCategory.h"
#include "NightElfTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 28> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "爆炸", "小精灵", "", 'D',  2535, 1470,  0},
    { 1, "生命之树", "小精灵建造", "", 'T',  2535, 2580,  1},
    { 2, "战争古树", "小精灵建造", "", 'R',  2535, 2970,  2},
    { 3, "猎手大厅", "小精灵建造", "", 'H',  2535, 3360,  3},
    { 4, "远古守护者", "小精灵建造", "", 'P',  2535, 3750,  4},
    { 5, "月亮井", "小精灵建造", "", 'M',  2535, 4140,  5},
    { 6, "长者祭坛", "小精灵建造", "", 'A',  2535, 4530,  6},
    { 7, "知识古树", "小精灵建造", "", 'L',  2535, 4920,  7},
    { 8, "风之古树", "小精灵建造", "", 'W',  2535, 5310,  8},
    { 9, "奇美拉栖木", "小精灵建造", "", 'C',  2535, 5700,  9},
    {10, "奇迹古树", "小精灵建造", "", 'D',  2535, 6090, 10},
    {11, "影遁", "弓箭手", "及女猎手、英雄", 'I',  5415, 1470, 11},
    {12, "骑乘角鹰兽", "弓箭手", "", 'U',  5415, 1860, 12},
    {13, "哨兵", "女猎手", "", 'E',  5415, 2970, 13},
    {14, "搭载弓箭手", "角鹰兽", "", 'U',  8295, 1470, 14},
    {15, "精灵之火", "猛禽德鲁伊", "", 'R',  8295, 2580, 15},
    {16, "飓风", "猛禽德鲁伊", "", 'C',  8295, 2970, 16},
    {17, "风暴之鸦", "猛禽德鲁伊", "", 'F',  8295, 3360, 17},
    {18, "变相移动", "精灵龙", "", 'E',  8295, 4470, 18},
    {19, "魔力之焰", "精灵龙", "", 'F',  8295, 4860, 19},
    {20, "驱逐魔法", "树妖", "", 'B',  8295, 5970, 20},
    {21, "咆哮", "利爪德鲁伊", "", 'R', 11175, 1470, 21},
    {22, "生命恢复", "利爪德鲁伊", "", 'E', 11175, 1860, 22},
    {23, "变熊", "利爪德鲁伊", "", 'F', 11175, 2250, 23},
    {24, "嘲讽", "山岭巨人", "", 'T', 11175, 3360, 24},
    {25, "战棍", "山岭巨人", "", 'W', 11175, 3750, 25},
    {26, "卸载", "角鹰兽骑士", "", 'U', 11175, 4860, 26},
    {27, "复仇之魂", "复仇天神", "", 'V', 11175, 5970, 27},
}};

constexpr std::array<RecipeLine, 67> kRecipe{{
    section("[Adtn]"), key("Hotkey=", 0),
    section("[etol]"), key("Hotkey=", 1),
    section("[eaom]"), key("Hotkey=", 2),
    section("[edob]"), key("Hotkey=", 3),
    section("[etrp]"), key("Hotkey=", 4),
    section("[emow]"), key("Hotkey=", 5),
    section("[eate]"), key("Hotkey=", 6),
    section("[eaoe]"), key("Hotkey=", 7),
    section("[eaow]"), key("Hotkey=", 8),
    section("[edos]"), key("Hotkey=", 9),
    section("[eden]"), key("Hotkey=", 10),
    section("[Ashm]"), key("Hotkey=", 11),
    section("[Aco2]"), key("Hotkey=", 12),
    section("[Aesn]"), key("Hotkey=", 13),
    section("[Aco3]"), key("Hotkey=", 14),
    section("[Afae]"), key("Hotkey=", 15), key("Unhotkey=", 15),
    section("[Afa2]"), key("Hotkey=", 15), key("Unhotkey=", 15),
    section("[Acyc]"), key("Hotkey=", 16),
    section("[Arav]"), key("Hotkey=", 17), key("Unhotkey=", 17),
    section("[Apsh]"), key("Hotkey=", 18), key("Unhotkey=", 18),
    section("[Amfl]"), key("Hotkey=", 19), key("Unhotkey=", 19),
    section("[Aadm]"), key("Hotkey=", 20), key("Unhotkey=", 20),
    section("[Aroa]"), key("Hotkey=", 21),
    section("[Ara2]"), key("Hotkey=", 21),
    section("[Arej]"), key("Hotkey=", 22),
    section("[Abrf]"), key("Hotkey=", 23), key("Unhotkey=", 23),
    section("[Atau]"), key("Hotkey=", 24),
    section("[Agra]"), key("Hotkey=", 25),
    section("[Adec]"), key("Hotkey=", 26),
    section("[Avng]"), key("Hotkey=", 27),
}};

// The height grows by 390 per box from 990, so the ten buildings of 小精灵建造 take 990 + 9 * 390 =
// 4500. That list has a panel apart from 小精灵 because the game shows it as a separate menu, which
// is why D can be the default of both box 0 and box 10.
constexpr std::array<EditorPanel, 12> kPanels{{
    // heading  left  top  width  height (twips)
    {"小精灵", 270, 900, 2760, 990},
    {"小精灵建造", 270, 2010, 2760, 4500},
    {"弓箭手", 3150, 900, 2760, 1380},
    {"女猎手", 3150, 2400, 2760, 990},
    {"角鹰兽", 6030, 900, 2760, 990},
    {"猛禽德鲁伊", 6030, 2010, 2760, 1770},
    {"精灵龙", 6030, 3900, 2760, 1380},
    {"树妖", 6030, 5400, 2760, 990},
    {"利爪德鲁伊", 8910, 900, 2760, 1770},
    {"山岭巨人", 8910, 2790, 2760, 1380},
    {"角鹰兽骑士", 8910, 4290, 2760, 990},
    {"复仇天神", 8910, 5400, 2760, 990},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Requires at least one recipe line per box and allows several, which is what lets boxes 15 and 21
// appear in two sections each.
static_assert(recipeCoversBoxes<28>(kRecipe), "every box feeds the recipe, and only real boxes do");

constexpr HotkeyCategory kCategory{"nightelf_units",
                                   "单位",
                                   "暗夜精灵单位",
                                   28,
                                   "jldw.dat",
                                   "jldwchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Units,
                                   "nightelf",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

// Returns the one category object of this file by reference; nothing is built at the time of the
// call.
const HotkeyCategory &NightElfTables::units()
{
    return kCategory;
}
