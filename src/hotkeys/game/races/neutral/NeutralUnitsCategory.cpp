/*
 * Describes one editor screen of neutral unit abilities as compile-time tables and hands it out
 * through a single accessor. The entry rows give each box its label, panel, default letter,
 * position and tab order; the recipe turns box numbers into the section and key lines of the
 * output, and the panel table frames the boxes. Box numbers tie the rows to the recipe, while
 * panel names tie the rows to the frames. The static assertions check the numbering and the
 * coverage during the build, so a mismatch there stops compilation instead of reaching the screen.
 */
#include "HotkeyCategory.h"
#include "NeutralTables.h"

namespace {

// The abilities of the heroes' summons and of the units the neutral buildings
// sell, in the panel of the first unit that has each; 影遁 is the Night Elf's.
// The Brewmaster's spirits name him: 风暴 and 大地 alone say nothing of whose.
// clang-format off
constexpr std::array<HotkeyEntry, 45> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "卡布恩（1级）", "人工地精", "", 'B',  2625,  1470,  0},
    { 1, "卡布恩（2级）", "人工地精", "", 'B',  2625,  1860,  1},
    { 2, "卡布恩（3级）", "人工地精", "", 'B',  2625,  2250,  2},
    { 3, "驱逐魔法", "风暴（熊猫酒仙）", "", 'D',  2625,  3360,  3},
    { 4, "飓风", "风暴（熊猫酒仙）", "", 'C',  2625,  3750,  4},
    { 5, "疾风步", "风暴（熊猫酒仙）", "", 'W',  2625,  4140,  5},
    { 6, "嘲讽", "大地（熊猫酒仙）", "", 'T',  2625,  5250,  6},
    { 7, "残废", "毁灭守卫", "", 'C',  2625,  6360,  7},
    { 8, "战争践踏", "毁灭守卫", "", 'T',  2625,  6750,  8},
    { 9, "火焰雨", "毁灭守卫", "", 'F',  2625,  7140,  9},
    {10, "闪烁", "灵魂之熊", "", 'B',  2625,  8250, 10},
    {11, "狂热", "凶恶豪猪", "", 'F',  5625,  1470, 11},
    {12, "卡布恩", "地精工兵", "", 'B',  5625,  2580, 12},
    {13, "装载", "地精飞艇", "", 'L',  5625,  3690, 13},
    {14, "卸载", "地精飞艇", "", 'U',  5625,  4080, 14},
    {15, "采集", "地精撕裂者", "", 'G',  5625,  5190, 15},
    {16, "返送资源", "地精撕裂者", "", 'E',  5625,  5580, 16},
    {17, "医疗", "树魔影子牧师", "", 'E',  5625,  6690, 17},
    {18, "驱逐魔法", "树魔影子牧师", "", 'B',  5625,  7080, 18},
    {19, "减速", "泥潭傀儡", "", 'W',  5625,  8190, 19},
    {20, "净化", "豺狼守望者", "", 'G',  8625,  1470, 20},
    {21, "嗜血术", "食人鬼魔法师", "", 'B',  8625,  2580, 21},
    {22, "诱捕", "冰魔猎手", "", 'E',  8625,  3690, 22},
    {23, "治疗守卫", "尖毛兽医生", "", 'E',  8625,  4800, 23},
    {24, "野兽幽魂", "尖毛兽医生", "", 'T',  8625,  5190, 24},
    {25, "精灵之火", "鹰身女妖巫婆", "", 'R',  8625,  6300, 25},
    {26, "诅咒", "赛特斯之黑暗舞者", "", 'C',  8625,  7410, 26},
    {27, "影遁", "赛特斯之黑暗舞者", "", 'I',  8625,  7800, 27},
    {28, "生命恢复", "熊怪萨满", "", 'E',  8625,  8910, 28},
    {29, "雷霆一击", "雷霆蜥蜴", "", 'L', 11625,  1470, 29},
    {30, "吞食尸体", "两栖食肉者", "", 'C', 11625,  2580, 30},
    {31, "法力燃烧", "赛特斯之灵魂盗贼", "", 'N', 11625,  3690, 31},
    {32, "复活死尸", "赛特斯之灵魂盗贼", "", 'R', 11625,  4080, 32},
    {33, "暴风雪", "霜冻幽魂", "", 'B', 11625,  5190, 33},
    {34, "蛛网", "蛛网怪织网者", "", 'W', 11625,  6300, 34},
    {35, "医疗", "树魔高级牧师", "", 'E', 11625,  7410, 35},
    {36, "心灵之火", "树魔高级牧师", "", 'F', 11625,  7800, 36},
    {37, "驱逐魔法", "树魔高级牧师", "", 'B', 11625,  8190, 37},
    {38, "灼热之箭", "火焰弓箭手", "", 'R', 14625,  1470, 38},
    {39, "纠缠根须", "马库拉先知", "", 'E', 14625,  2580, 39},
    {40, "召唤巨虾", "马库拉先知", "", 'R', 14625,  2970, 40},
    {41, "钻地", "阿卡那瑟德刺人", "", 'B', 14625,  4080, 41},
    {42, "霜冻护甲", "北极熊怪萨满", "", 'F', 14625,  5190, 42},
    {43, "冰冻冷箭", "虚无行者", "", 'C', 14625,  6300, 43},
    {44, "献祭", "达拉内尔暗黑屠杀者", "", 'L', 14625,  7410, 44},
}};

// One element per output line, in output order: a section line, then the key lines that belong to
// it. The number in key() is the box that supplies the letter, so with the defaults box 0 puts B
// on both Hotkey= and Unhotkey= of [Asdg]. Unhotkey= is the letter for switching an ability off
// and normally repeats the box of Hotkey=. [Ahr3] is the exception: gathering uses box 15 (G) and
// returning the load uses box 16 (E). That leaves 44 sections for 45 boxes, and 44 sections, 44
// Hotkey= and 21 Unhotkey= lines make 109.
constexpr std::array<RecipeLine, 109> kRecipe{{
    section("[Asdg]"), key("Hotkey=", 0), key("Unhotkey=", 0),
    section("[Asd2]"), key("Hotkey=", 1), key("Unhotkey=", 1),
    section("[Asd3]"), key("Hotkey=", 2), key("Unhotkey=", 2),
    section("[Adsm]"), key("Hotkey=", 3),
    section("[ACcy]"), key("Hotkey=", 4),
    section("[ANwk]"), key("Hotkey=", 5),
    section("[ANta]"), key("Hotkey=", 6),
    section("[ACcr]"), key("Hotkey=", 7),
    section("[Awrs]"), key("Hotkey=", 8),
    section("[ACrf]"), key("Hotkey=", 9),
    section("[ANbl]"), key("Hotkey=", 10),
    section("[Afzy]"), key("Hotkey=", 11), key("Unhotkey=", 11),
    section("[Asds]"), key("Hotkey=", 12), key("Unhotkey=", 12),
    section("[Aloa]"), key("Hotkey=", 13),
    section("[Adro]"), key("Hotkey=", 14),
    section("[Ahr3]"), key("Hotkey=", 15), key("Unhotkey=", 16),
    section("[Anh1]"), key("Hotkey=", 17), key("Unhotkey=", 17),
    section("[ACdm]"), key("Hotkey=", 18), key("Unhotkey=", 18),
    section("[ACsw]"), key("Hotkey=", 19), key("Unhotkey=", 19),
    section("[ACpu]"), key("Hotkey=", 20),
    section("[ACbb]"), key("Hotkey=", 21), key("Unhotkey=", 21),
    section("[ACen]"), key("Hotkey=", 22),
    section("[AChw]"), key("Hotkey=", 23),
    section("[ACs9]"), key("Hotkey=", 24),
    section("[ACff]"), key("Hotkey=", 25), key("Unhotkey=", 25),
    section("[ACcs]"), key("Hotkey=", 26), key("Unhotkey=", 26),
    section("[Ashm]"), key("Hotkey=", 27),
    section("[ACr2]"), key("Hotkey=", 28),
    section("[ACt2]"), key("Hotkey=", 29),
    section("[ACcn]"), key("Hotkey=", 30),
    section("[Ambd]"), key("Hotkey=", 31),
    section("[ACrd]"), key("Hotkey=", 32), key("Unhotkey=", 32),
    section("[ACbz]"), key("Hotkey=", 33),
    section("[ACwb]"), key("Hotkey=", 34), key("Unhotkey=", 34),
    section("[Anh2]"), key("Hotkey=", 35), key("Unhotkey=", 35),
    section("[ACif]"), key("Hotkey=", 36), key("Unhotkey=", 36),
    section("[ACd2]"), key("Hotkey=", 37), key("Unhotkey=", 37),
    section("[ACsa]"), key("Hotkey=", 38), key("Unhotkey=", 38),
    section("[Aenw]"), key("Hotkey=", 39),
    section("[Aslp]"), key("Hotkey=", 40),
    section("[Abu5]"), key("Hotkey=", 41), key("Unhotkey=", 41),
    section("[ACf2]"), key("Hotkey=", 42),
    section("[ACcw]"), key("Hotkey=", 43), key("Unhotkey=", 43),
    section("[ACim]"), key("Hotkey=", 44), key("Unhotkey=", 44),
}};

// Frames are laid out by hand to fit the rows above. The first box sits 570 below its panel's top
// and 2385 right of its left edge, further boxes follow every 390, and the next panel starts 120
// below the last. A panel is therefore 990 high for one box plus 390 for each extra one: 人工地精 has
// three boxes, so 990 + 780 = 1770, and the panel under it starts at 900 + 1770 + 120 = 2790.
// Adding a box means growing its panel and moving everything lower in that column.
constexpr std::array<EditorPanel, 30> kPanels{{
    // heading  left  top  width  height (twips)
    {"人工地精", 240, 900, 2880, 1770},
    {"风暴（熊猫酒仙）", 240, 2790, 2880, 1770},
    {"大地（熊猫酒仙）", 240, 4680, 2880, 990},
    {"毁灭守卫", 240, 5790, 2880, 1770},
    {"灵魂之熊", 240, 7680, 2880, 990},
    {"凶恶豪猪", 3240, 900, 2880, 990},
    {"地精工兵", 3240, 2010, 2880, 990},
    {"地精飞艇", 3240, 3120, 2880, 1380},
    {"地精撕裂者", 3240, 4620, 2880, 1380},
    {"树魔影子牧师", 3240, 6120, 2880, 1380},
    {"泥潭傀儡", 3240, 7620, 2880, 990},
    {"豺狼守望者", 6240, 900, 2880, 990},
    {"食人鬼魔法师", 6240, 2010, 2880, 990},
    {"冰魔猎手", 6240, 3120, 2880, 990},
    {"尖毛兽医生", 6240, 4230, 2880, 1380},
    {"鹰身女妖巫婆", 6240, 5730, 2880, 990},
    {"赛特斯之黑暗舞者", 6240, 6840, 2880, 1380},
    {"熊怪萨满", 6240, 8340, 2880, 990},
    {"雷霆蜥蜴", 9240, 900, 2880, 990},
    {"两栖食肉者", 9240, 2010, 2880, 990},
    {"赛特斯之灵魂盗贼", 9240, 3120, 2880, 1380},
    {"霜冻幽魂", 9240, 4620, 2880, 990},
    {"蛛网怪织网者", 9240, 5730, 2880, 990},
    {"树魔高级牧师", 9240, 6840, 2880, 1770},
    {"火焰弓箭手", 12240, 900, 2880, 990},
    {"马库拉先知", 12240, 2010, 2880, 1380},
    {"阿卡那瑟德刺人", 12240, 3510, 2880, 990},
    {"北极熊怪萨满", 12240, 4620, 2880, 990},
    {"虚无行者", 12240, 5730, 2880, 990},
    {"达拉内尔暗黑屠杀者", 12240, 6840, 2880, 990},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// The template argument repeats the number of boxes and has to change together with the entry
// array and the count in the category below. Equal labels do not merge boxes: 驱逐魔法 is box 3, 18
// and 37, feeding [Adsm], [ACdm] and [ACd2] separately.
static_assert(recipeCoversBoxes<45>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The arguments are positional and several neighbours are plain strings, so swapping two of them
// would still compile. The last argument asks for the largest editor size, because five columns of
// panels reach 12240 + 2880 = 15120 twips across, against 11760 for the widest of the Night Elf
// buildings panels.
constexpr HotkeyCategory kCategory{"neutral_units",
                                   "单位",
                                   "中立单位",
                                   45,
                                   "zldw.dat",
                                   "zldwchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Units,
                                   "neutral",
                                   Table<EditorPanel>::of(kPanels),
                                   kLargestEditorSize};

} // namespace

// The table lives in an unnamed namespace, so this accessor is the way to it from other files. The
// reference stays valid for the whole run, since the object has static storage.
const HotkeyCategory &NeutralTables::units()
{
    return kCategory;
}
