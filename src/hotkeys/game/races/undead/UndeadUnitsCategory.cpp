/*
 * Gathers the undead unit hotkeys, from worker buildings to spells and abilities, in constant
 * tables for boxes, output lines and panels. A box number leads from a row to the one or more
 * recipe lines that use its letter, and the heading text matches a row with its panel. The build
 * stops if the numbering or the recipe coverage is broken. Other code gets the three tables
 * through one descriptor.
 */
#include "HotkeyCategory.h"
#include "UndeadTables.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 33> kEntries{{
    // box  label  panel  owner  default  left  top  tab
    { 0, "反召唤建筑", "侍僧", "", 'U',  2535, 1470,   0},
    { 1, "牺牲", "侍僧", "", 'C',  2535, 1860,   1},
    { 2, "大墓地", "侍僧建造", "", 'N',  2535, 2970,   2},
    { 3, "地穴", "侍僧建造", "", 'C',  2535, 3360,   3},
    { 4, "闹鬼金矿", "侍僧建造", "", 'G',  2535, 3750,   4},
    { 5, "坟场", "侍僧建造", "", 'V',  2535, 4140,   5},
    { 6, "通灵塔", "侍僧建造", "", 'Z',  2535, 4530,   6},
    { 7, "黑暗祭坛", "侍僧建造", "", 'A',  2535, 4920,   7},
    { 8, "诅咒神庙", "侍僧建造", "", 'T',  2535, 5310,   8},
    { 9, "屠宰场", "侍僧建造", "", 'H',  2535, 5700,   9},
    {10, "牺牲深渊", "侍僧建造", "", 'S',  2535, 6090, 10},
    {11, "埋骨地", "侍僧建造", "", 'B',  2535, 6480, 11},
    {12, "古墓废墟", "侍僧建造", "", 'R',  2535, 6870, 12},
    {13, "吞食尸体", "食尸鬼", "", 'C',  5415, 1470, 13},
    {14, "蛛网", "穴居恶魔", "", 'W',  5415, 2580, 14},
    {15, "钻地", "穴居恶魔", "", 'B',  5415, 2970, 15},
    {16, "石像形态", "石像鬼", "", 'F',  5415, 4080, 16},
    {17, "复活死尸", "不死族巫师", "", 'R',  8295, 1470, 17},
    {18, "邪恶狂热", "不死族巫师", "", 'U',  8295, 1860, 18},
    {19, "残废", "不死族巫师", "", 'C',  8295, 2250, 19},
    {20, "诅咒", "女妖", "", 'C',  8295, 3360, 20},
    {21, "反魔法外壳", "女妖", "", 'N',  8295, 3750, 21},
    {22, "占据", "女妖", "", 'O',  8295, 4140, 22},
    {23, "得到尸体", "绞肉车", "", 'C',  8295, 5250, 23},
    {24, "卸载尸体", "绞肉车", "", 'D',  8295, 5640, 24},
    {25, "吞食尸体", "憎恶", "", 'C', 11175, 1470, 25},
    {26, "枯萎精髓", "十胜石雕像", "", 'B', 11175, 2580, 26},
    {27, "灵魂触摸", "十胜石雕像", "", 'C', 11175, 2970, 27},
    {28, "钻地", "腐尸甲虫", "", 'B', 11175, 4470, 29},
    {29, "吞噬魔法", "破坏者", "", 'D', 11175, 5580, 30},
    {30, "吸收魔法", "破坏者", "", 'B', 11175, 5970, 31},
    {31, "毁灭之球", "破坏者", "", 'O', 11175, 6360, 32},
    {32, "变形为破坏者", "十胜石雕像", "", 'T', 11175, 3360, 28},
}};

// Most boxes have one section, but box 28 feeds both [Abu2] and [Abu3], so 33 boxes give 34
// sections. With 34 Hotkey= lines and 11 Unhotkey= lines that makes 79. An Unhotkey= line names
// the same box as the Hotkey= line above it, so both take the same letter; changing the box on one
// of them would split the pair.
constexpr std::array<RecipeLine, 79> kRecipe{{
    section("[Auns]"), key("Hotkey=", 0),
    section("[Alam]"), key("Hotkey=", 1),
    section("[unpl]"), key("Hotkey=", 2),
    section("[usep]"), key("Hotkey=", 3),
    section("[ugol]"), key("Hotkey=", 4),
    section("[ugrv]"), key("Hotkey=", 5),
    section("[uzig]"), key("Hotkey=", 6),
    section("[uaod]"), key("Hotkey=", 7),
    section("[utod]"), key("Hotkey=", 8),
    section("[uslh]"), key("Hotkey=", 9),
    section("[usap]"), key("Hotkey=", 10),
    section("[ubon]"), key("Hotkey=", 11),
    section("[utom]"), key("Hotkey=", 12),
    section("[Acan]"), key("Hotkey=", 13),
    section("[Aweb]"), key("Hotkey=", 14), key("Unhotkey=", 14),
    section("[Abur]"), key("Hotkey=", 15), key("Unhotkey=", 15),
    section("[Astn]"), key("Hotkey=", 16), key("Unhotkey=", 16),
    section("[Arai]"), key("Hotkey=", 17), key("Unhotkey=", 17),
    section("[Auhf]"), key("Hotkey=", 18),
    section("[Acri]"), key("Hotkey=", 19),
    section("[Acrs]"), key("Hotkey=", 20), key("Unhotkey=", 20),
    section("[Aam2]"), key("Hotkey=", 21),
    section("[Aps2]"), key("Hotkey=", 22),
    section("[Amel]"), key("Hotkey=", 23), key("Unhotkey=", 23),
    section("[Amed]"), key("Hotkey=", 24),
    section("[Acn2]"), key("Hotkey=", 25),
    section("[Arpl]"), key("Hotkey=", 26), key("Unhotkey=", 26),
    section("[Arpm]"), key("Hotkey=", 27), key("Unhotkey=", 27),
    section("[Abu2]"), key("Hotkey=", 28), key("Unhotkey=", 28),
    section("[Abu3]"), key("Hotkey=", 28), key("Unhotkey=", 28),
    section("[Advm]"), key("Hotkey=", 29),
    section("[Aabs]"), key("Hotkey=", 30),
    section("[Afak]"), key("Hotkey=", 31), key("Unhotkey=", 31),
    section("[ubsp]"), key("Hotkey=", 32),
}};

// A panel is 390 high per box plus 600: one box gives 990, three give 1770, and the eleven worker
// buildings give 4890. Neighbouring panels in a column are 120 apart, so a taller panel pushes
// down those below it, along with the top values of their boxes. Box left edges stay 2265 to the
// right of the panel edge, as in 270 + 2265 = 2535.
constexpr std::array<EditorPanel, 12> kPanels{{
    // heading  left  top  width  height (twips)
    {"侍僧", 270, 900, 2760, 1380},
    {"侍僧建造", 270, 2400, 2760, 4890},
    {"食尸鬼", 3150, 900, 2760, 990},
    {"穴居恶魔", 3150, 2010, 2760, 1380},
    {"石像鬼", 3150, 3510, 2760, 990},
    {"不死族巫师", 6030, 900, 2760, 1770},
    {"女妖", 6030, 2790, 2760, 1770},
    {"绞肉车", 6030, 4680, 2760, 1380},
    {"憎恶", 8910, 900, 2760, 990},
    {"十胜石雕像", 8910, 2010, 2760, 1770},
    {"腐尸甲虫", 8910, 3900, 2760, 990},
    {"破坏者", 8910, 5010, 2760, 1770},
}};
// clang-format on

static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// Box 32 is drawn under boxes 26 and 27 at top 3360 and takes tab 28, which moves boxes 28 to 31
// on to tabs 29 to 32. Its recipe line still says 32. Labels can't serve as a key either: boxes 13
// and 25 have the same label and letter but feed [Acan] and [Acn2].
static_assert(recipeCoversBoxes<33>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The 33 here repeats the array length and the template argument above; change the three together.
constexpr HotkeyCategory kCategory{"undead_units",
                                   "单位",
                                   "不死族单位",
                                   33,
                                   "bsdw.dat",
                                   "bsdwchange.dat",
                                   Table<HotkeyEntry>::of(kEntries),
                                   Table<RecipeLine>::of(kRecipe),
                                   CategoryKind::Units,
                                   "undead",
                                   Table<EditorPanel>::of(kPanels)};

} // namespace

const HotkeyCategory &UndeadTables::units()
{
    // Returned by reference to constant data, so callers can read the category but not edit the
    // default letters in it.
    return kCategory;
}
