/*
 * Lists the orc unit spells, special abilities and worker buildings as 24 numbered boxes, and maps
 * their letters to the 56 lines of the output recipe. The box number is the link between the two
 * tables, and some boxes feed more than one section. Build-time checks tie the tables together
 * before they are bundled into one constant descriptor, which the accessor returns by reference.
 */
#include "HotkeyCategory.h"

namespace {

// clang-format off
constexpr std::array<HotkeyEntry, 24> kEntries{{
    // box  label         panel         owner   default left   top  tab
    { 0, "净化",     "魔法师魔法", "萨满", 'G',  3360, 1920,  0},
    { 1, "闪电护盾", "魔法师魔法", "萨满", 'L',  3360, 2400,  1},
    { 2, "嗜血",     "魔法师魔法", "萨满", 'B',  3360, 2880,  2},
    { 3, "侦察守卫", "魔法师魔法", "巫医", 'W',  3360, 3360,  3},
    { 4, "静止陷阱", "魔法师魔法", "巫医", 'T',  3360, 3840,  4},
    { 5, "医疗图腾", "魔法师魔法", "巫医", 'E',  3360, 4320,  5},
    { 6, "诱捕",     "部队特殊技", "狼骑", 'E',  6840, 1800,  6},
    { 7, "吞吃",     "部队特殊技", "克多", 'D',  6840, 2880,  7},
    { 8, "地穴",     "农民建造",   "苦工", 'O', 10440, 3840,  8},
    { 9, "自爆",     "部队特殊技", "蝙蝠", 'C',  6840, 3960,  9},
    {10, "灵魂锁链", "魔法师魔法", "灵者", 'R',  3360, 4800, 10},
    {11, "驱魔",     "魔法师魔法", "灵者", 'D',  3360, 5280, 11},
    {12, "复活牛头", "魔法师魔法", "灵者", 'C',  3360, 5760, 12},
    {13, "现身隐形", "魔法师魔法", "灵者", 'F',  3360, 6240, 13},
    {14, "大厅",     "农民建造",   "苦工", 'H', 10440, 1920, 14},
    {15, "兵营",     "农民建造",   "苦工", 'B', 10440, 2400, 15},
    {16, "战争磨房", "农民建造",   "苦工", 'M', 10440, 2880, 16},
    {17, "箭塔",     "农民建造",   "苦工", 'W', 10440, 3360, 17},
    {18, "英雄祭坛", "农民建造",   "苦工", 'A', 10440, 4320, 18},
    {19, "灵魂归宿", "农民建造",   "苦工", 'S', 10440, 4920, 19},
    {20, "兽栏",     "农民建造",   "苦工", 'E', 10440, 5400, 20},
    {21, "牛头图腾", "农民建造",   "苦工", 'T', 10440, 5880, 21},
    {22, "巫毒商店", "农民建造",   "苦工", 'V', 10440, 6360, 22},
    {23, "狂暴",     "部队特殊技", "猎头", 'B',  6840, 5040, 23},
}};

// The Shaman's Purge is read from [Apg2] by the classic game; [Aprg] stays
// for the maps and versions that read it.
constexpr std::array<RecipeLine, 56> kRecipe{{
    section("[Aprg]"), key("Hotkey=", 0),
    section("[Apg2]"), key("Hotkey=", 0),
    section("[Alsh]"), key("Hotkey=", 1),
    section("[Ablo]"), key("Hotkey=", 2), key("Unhotkey=", 2),
    section("[Aeye]"), key("Hotkey=", 3),
    section("[Asta]"), key("Hotkey=", 4),
    section("[Ahwd]"), key("Hotkey=", 5),
    section("[Aens]"), key("Hotkey=", 6),
    section("[Adev]"), key("Hotkey=", 7),
    section("[otrb]"), key("Hotkey=", 8),
    section("[Auco]"), key("Hotkey=", 9), key("Unhotkey=", 9),
    section("[Aspl]"), key("Hotkey=", 10),
    section("[Adcn]"), key("Hotkey=", 11),
    section("[Aast]"), key("Hotkey=", 12),
    section("[Acpf]"), key("Hotkey=", 13), key("Unhotkey=", 13),
    section("[Aetf]"), key("Hotkey=", 13), key("Unhotkey=", 13),
    section("[ogre]"), key("Hotkey=", 14),
    section("[obar]"), key("Hotkey=", 15),
    section("[ofor]"), key("Hotkey=", 16),
    section("[owtw]"), key("Hotkey=", 17),
    section("[oalt]"), key("Hotkey=", 18),
    section("[osld]"), key("Hotkey=", 19),
    section("[obea]"), key("Hotkey=", 20),
    section("[otto]"), key("Hotkey=", 21),
    section("[ovln]"), key("Hotkey=", 22),
    section("[Absk]"), key("Hotkey=", 23),
}};
// clang-format on

static_assert(kEntries.size() == 24, "the units screen has 24 boxes");
// The 56 lines are 26 section lines, 26 Hotkey= lines and 4 Unhotkey= lines. size() gives the
// declared length of the array, not the number of elements written out, so count the lines by hand
// when changing the recipe and update both numbers.
static_assert(kRecipe.size() == 56, "dw.dat has 56 lines");
// Box numbers follow the row order here, not the position on screen. Box 8, for example, has top
// 3840 in the right-hand column, which puts it between box 17 at 3360 and box 18 at 4320.
static_assert(numberedInOrder(kEntries), "rows are listed by box number");
// A box may be named more than once. Box 0 feeds [Aprg] and [Apg2], and box 13 fills Hotkey= and
// Unhotkey= in both [Acpf] and [Aetf], so one letter there ends up on four key lines.
static_assert(recipeCoversBoxes<24>(kRecipe), "every box feeds the recipe, and only real boxes do");

// The box count is written out again as 24, so it has to change together with the array length and
// the template argument of the coverage check.
constexpr HotkeyCategory kUnits{"units",
                                "单位",
                                "兽族单位",
                                24,
                                "dw.dat",
                                "dwchange.dat",
                                Table<HotkeyEntry>::of(kEntries),
                                Table<RecipeLine>::of(kRecipe),
                                CategoryKind::Units,
                                "orc"};

} // namespace

const HotkeyCategory &Categories::units()
{
    // Callers share this one constant object; nothing is built at the time of the call.
    return kUnits;
}
