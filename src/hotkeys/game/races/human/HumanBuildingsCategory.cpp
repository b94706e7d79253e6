/*
 * Defines the hotkeys of the human buildings as constant tables, checked while compiling and
 * bundled into one category object. The box number ties the tables together: a row gives a box its
 * label, default letter and place on the screen, and the recipe names the section and key that the
 * box's letter fills. The panels are matched to the rows by eye alone, through the heading text
 * and the coordinates. The category is handed out by reference and carries the race id by which
 * Races::of finds its race.
 */
#include "HotkeyCategory.h"
#include "HumanTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 45> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "农民", "城镇大厅", "", 'P',  2535, 1470,  0},
    { 1, "背包技能", "城镇大厅", "", 'B',  2535, 1800,  1},
    { 2, "主城", "城镇大厅", "", 'U',  2535, 2130,  2},
    { 3, "战斗号召", "城镇大厅", "", 'C',  2535, 2460,  3},
    { 4, "回到工作", "城镇大厅", "", 'W',  2535, 2790,  4},
    { 5, "城堡", "城镇大厅", "主城", 'U',  2535, 3120,  5},
    { 6, "步兵", "兵营", "", 'F',  2535, 4230,  6},
    { 7, "矮人火枪手", "兵营", "", 'R',  2535, 4560,  7},
    { 8, "骑士", "兵营", "", 'K',  2535, 4890,  8},
    { 9, "防御", "兵营", "", 'D',  2535, 5220,  9},
    {10, "长管火枪", "兵营", "", 'L',  2535, 5550, 10},
    {11, "动物作战训练", "兵营", "", 'A',  2535, 5880, 11},
    {12, "铁剑术", "铁匠铺", "", 'S',  5415, 1470, 12},
    {13, "黑火药", "铁匠铺", "", 'G',  5415, 1800, 13},
    {14, "铁甲", "铁匠铺", "", 'P',  5415, 2130, 14},
    {15, "镶皮甲", "铁匠铺", "", 'A',  5415, 2460, 15},
    {16, "防御塔", "哨塔", "", 'G',  5415, 3570, 16},
    {17, "炮塔", "哨塔", "", 'C',  5415, 3900, 17},
    {18, "神秘之塔", "哨塔", "", 'N',  5415, 4230, 18},
    {19, "显示", "哨塔", "神秘之塔", 'R',  5415, 4560, 19},
    {20, "血魔法师", "国王祭坛", "", 'B',  5415, 5670, 20},
    {21, "大魔法师", "国王祭坛", "", 'A',  5415, 6000, 21},
    {22, "山丘之王", "国王祭坛", "", 'M',  5415, 6330, 22},
    {23, "圣骑士", "国王祭坛", "", 'L',  5415, 6660, 23},
    {24, "飞行机器", "车间", "", 'F',  8295, 1470, 24},
    {25, "迫击炮小队", "车间", "", 'M',  8295, 1800, 25},
    {26, "蒸汽机车", "车间", "", 'E',  8295, 2130, 26},
    {27, "高射炮火", "车间", "", 'C',  8295, 2460, 27},
    {28, "碎片攻击", "车间", "", 'S',  8295, 2790, 28},
    {29, "飞行机器炸弹", "车间", "", 'B',  8295, 3120, 29},
    {30, "照明弹", "车间", "", 'R',  8295, 3450, 30},
    {31, "弹幕攻击", "车间", "", 'G',  8295, 3780, 31},
    {32, "女巫", "神秘圣地", "", 'S',  8295, 4890, 32},
    {33, "牧师", "神秘圣地", "", 'P',  8295, 5220, 33},
    {34, "魔法破坏者", "神秘圣地", "", 'B',  8295, 5550, 34},
    {35, "控制魔法", "神秘圣地", "", 'G',  8295, 5880, 35},
    {36, "女巫专家训练", "神秘圣地", "", 'O',  8295, 6210, 36},
    {37, "牧师专家训练", "神秘圣地", "", 'T',  8295, 6540, 37},
    {38, "魔法岗哨", "神秘圣地", "", 'M',  8295, 6870, 38},
    {39, "改进伐木效率", "伐木场", "", 'L', 11175, 1470, 39},
    {40, "加强石工技术", "伐木场", "", 'M', 11175, 1800, 40},
    {41, "龙鹰骑士", "狮鹫笼", "", 'D', 11175, 2910, 41},
    {42, "狮鹫骑士", "狮鹫笼", "", 'G', 11175, 3240, 42},
    {43, "乌云技能", "狮鹫笼", "", 'C', 11175, 3570, 43},
    {44, "风暴战锤", "狮鹫笼", "", 'H', 11175, 3900, 44},
}};

// A key line belongs to the nearest section line above it, so the order of the lines matters. Most
// boxes fill one key, with two exceptions. [Amic] takes its Hotkey from box 3 and its Unhotkey
// from box 4, so calling to arms and going back to work have separate letters. Box 26 fills both
// [hmtt] and [hrtt], so one letter serves the two sections. That makes 45 section lines and 46 key
// lines, the 91 of the array size; more lines than that do not compile.
constexpr std::array<RecipeLine, 91> kRecipe{{
    section("[hpea]"), key("Hotkey=", 0),
    section("[Rhpm]"), key("Hotkey=", 1),
    section("[hkee]"), key("Hotkey=", 2),
    section("[Amic]"), key("Hotkey=", 3), key("Unhotkey=", 4),
    section("[hcas]"), key("Hotkey=", 5),
    section("[hfoo]"), key("Hotkey=", 6),
    section("[hrif]"), key("Hotkey=", 7),
    section("[hkni]"), key("Hotkey=", 8),
    section("[Rhde]"), key("Hotkey=", 9),
    section("[Rhri]"), key("Hotkey=", 10),
    section("[Rhan]"), key("Hotkey=", 11),
    section("[Rhme]"), key("Hotkey=", 12, 3),
    section("[Rhra]"), key("Hotkey=", 13, 3),
    section("[Rhar]"), key("Hotkey=", 14, 3),
    section("[Rhla]"), key("Hotkey=", 15, 3),
    section("[hgtw]"), key("Hotkey=", 16),
    section("[hctw]"), key("Hotkey=", 17),
    section("[hatw]"), key("Hotkey=", 18),
    section("[AHta]"), key("Hotkey=", 19),
    section("[Hblm]"), key("Hotkey=", 20),
    section("[Hamg]"), key("Hotkey=", 21),
    section("[Hmkg]"), key("Hotkey=", 22),
    section("[Hpal]"), key("Hotkey=", 23),
    section("[hgyr]"), key("Hotkey=", 24),
    section("[hmtm]"), key("Hotkey=", 25),
    section("[hmtt]"), key("Hotkey=", 26),
    section("[hrtt]"), key("Hotkey=", 26),
    section("[Rhfc]"), key("Hotkey=", 27),
    section("[Rhfs]"), key("Hotkey=", 28),
    section("[Rhgb]"), key("Hotkey=", 29),
    section("[Rhfl]"), key("Hotkey=", 30),
    section("[Rhrt]"), key("Hotkey=", 31),
    section("[hsor]"), key("Hotkey=", 32),
    section("[hmpr]"), key("Hotkey=", 33),
    section("[hspt]"), key("Hotkey=", 34),
    section("[Rhss]"), key("Hotkey=", 35),
    section("[Rhst]"), key("Hotkey=", 36, 2),
    section("[Rhpt]"), key("Hotkey=", 37, 2),
    section("[Rhse]"), key("Hotkey=", 38),
    section("[Rhlh]"), key("Hotkey=", 39, 2),
    section("[Rhac]"), key("Hotkey=", 40, 3),
    section("[hdhw]"), key("Hotkey=", 41),
    section("[hgry]"), key("Hotkey=", 42),
    section("[Rhcd]"), key("Hotkey=", 43),
    section("[Rhhb]"), key("Hotkey=", 44),
}};

// A panel is 660 twips plus 330 for each of its rows: six rows give 2640, four give 1980. Its
// first box sits 570 below its top and 2265 right of its left edge, so the panel at 3150, 3000
// starts its boxes at 5415, 3570. Panels stand 120 apart both ways. Adding a row therefore means
// raising the height by 330 and moving the panels and boxes below it in that column by as much.
constexpr std::array<EditorPanel, 9> kPanels{{
    // heading  left  top  width  height (twips)
    {"城镇大厅", 270, 900, 2760, 2640},
    {"兵营", 270, 3660, 2760, 2640},
    {"铁匠铺", 3150, 900, 2760, 1980},
    {"哨塔", 3150, 3000, 2760, 1980},
    {"国王祭坛", 3150, 5100, 2760, 1980},
    {"车间", 6030, 900, 2760, 3300},
    {"神秘圣地", 6030, 4320, 2760, 2970},
    {"伐木场", 8910, 900, 2760, 1320},
    {"狮鹫笼", 8910, 2340, 2760, 1980},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// The check sees box numbers, not labels: two boxes swapped between sections still pass, so
// compare a changed recipe line with its row by hand.
static_assert(recipeCoversBoxes<45>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The 45 here, in the row table and in the check above must change together. The id "human" has to
// equal the one in the race list, or Races::of falls back to its first entry.
constexpr HotkeyCategory kCategory{"human_buildings",
                                   "建筑",
                                   "人族建筑",
                                   45,
                                   "rzjz.dat",
                                   "rzjzchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Buildings,
                                   "human",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

// The object has static storage, so the race list can keep its address.
const HotkeyCategory &HumanTables::buildings()
{
    return kCategory;
}
