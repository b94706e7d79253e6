/*
 * Holds the Orc command cards as constant tables: one flat array with the buttons of all cards end
 * to end, and one array of cards, each a start and a count into the first. The compiler checks
 * that the cards cover the buttons without gap or overlap, so a slip in the numbers stops the
 * build. CommandCards::all hands out the card array, and through it the clash search reaches the
 * buttons, whose addresses stay the same for the whole run. A button such as "[CmdMove]" is
 * written out again for each card that shows it, since a card can only take neighbouring rows.
 */
#include "CommandCards.h"

namespace {

// clang-format off
constexpr std::array<CardButton, 243> kButtons{{
    // 苦工 (opeo)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Ahar]", "Hotkey=", "采集", 'G', "[Ahar] Unhotkey="},
    {"[Ahar]", "Unhotkey=", "返回", 'E', "[Ahar] Hotkey="},
    {"[Arep]", "Hotkey=", "修理", 'R'},
    {"[CmdBuildOrc]", "Hotkey=", "建造建筑物", 'B'},
    // 苦工 · 建造 (opeo)
    {"[ogre]", "Hotkey=", "大厅", 'H'},
    {"[otrb]", "Hotkey=", "兽族地洞", 'O'},
    {"[obar]", "Hotkey=", "兵营", 'B'},
    {"[ofor]", "Hotkey=", "战争磨坊", 'M'},
    {"[oalt]", "Hotkey=", "风暴祭坛", 'A'},
    {"[obea]", "Hotkey=", "兽栏", 'E'},
    {"[osld]", "Hotkey=", "灵魂归宿", 'S'},
    {"[otto]", "Hotkey=", "牛头人图腾", 'T'},
    {"[owtw]", "Hotkey=", "了望塔", 'W'},
    {"[ovln]", "Hotkey=", "巫毒商店", 'V'},
    // 大厅 (ogre)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[opeo]", "Hotkey=", "苦工", 'P'},
    {"[Ropg]", "Hotkey=", "掠夺", 'G'},
    {"[Ropm]", "Hotkey=", "背包技能", 'B'},
    {"[ostr]", "Hotkey=", "要塞", 'U'},
    // 兽族地洞 (otrb)
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[Abtl]", "Hotkey=", "战斗位置", 'B'},
    {"[Astd]", "Hotkey=", "卸载苦工", 'D'},
    // 兵营 (obar)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[ogru]", "Hotkey=", "兽族步兵", 'G'},
    {"[ohun]", "Hotkey=", "巨魔猎头者", 'T', "[otbk]"},
    {"[otbk]", "Hotkey=", "巨魔狂暴战士", 'T', "[ohun]"},
    {"[ocat]", "Hotkey=", "粉碎者", 'D'},
    {"[Robs]", "Hotkey=", "狂暴力量", 'B'},
    {"[Rotr]", "Hotkey=", "巨魔再生", 'R'},
    {"[Robk]", "Hotkey=", "狂暴愤怒升级", 'E', "[otbk]"},
    {"[Robf]", "Hotkey=", "燃烧之油", 'N'},
    // 战争磨坊 (ofor)
    {"[Rome]", "Hotkey=", "钢铁近战武器", 'M'},
    {"[Roar]", "Hotkey=", "钢铁护甲", 'A'},
    {"[Rora]", "Hotkey=", "钢铁远程武器", 'R'},
    {"[Rosp]", "Hotkey=", "尖刺障碍", 'S'},
    {"[Rorb]", "Hotkey=", "加强型防御", 'D'},
    // 风暴祭坛 (oalt)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[Obla]", "Hotkey=", "剑圣", 'B'},
    {"[Ofar]", "Hotkey=", "先知", 'F'},
    {"[Otch]", "Hotkey=", "牛头人酋长", 'T'},
    {"[Oshd]", "Hotkey=", "暗影猎手", 'H'},
    // 兽栏 (obea)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[orai]", "Hotkey=", "掠夺者", 'R'},
    {"[okod]", "Hotkey=", "科多兽", 'K'},
    {"[owyv]", "Hotkey=", "风骑士", 'W'},
    {"[otbr]", "Hotkey=", "巨魔蝙蝠骑士", 'B'},
    {"[Roen]", "Hotkey=", "诱捕", 'N'},
    {"[Rovs]", "Hotkey=", "浸毒武器", 'E'},
    {"[Rwdm]", "Hotkey=", "战鼓攻击力升级", 'D'},
    {"[Rolf]", "Hotkey=", "液体炸弹", 'L'},
    // 灵魂归宿 (osld)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[oshm]", "Hotkey=", "萨满祭司", 'S'},
    {"[odoc]", "Hotkey=", "巨魔巫医", 'W'},
    {"[ospm]", "Hotkey=", "灵魂行者", 'T'},
    {"[Rowd]", "Hotkey=", "巫医专家训练", 'D'},
    {"[Rost]", "Hotkey=", "萨满祭司专家训练", 'M'},
    {"[Rowt]", "Hotkey=", "灵魂行者专家训练", 'R'},
    // 牛头人图腾 (otto)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[otau]", "Hotkey=", "牛头人", 'T'},
    {"[Rows]", "Hotkey=", "粉碎", 'P'},
    // 了望塔 (owtw)
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    // 巫毒商店 (ovln)
    {"[shas]", "Hotkey=", "加速卷轴", 'S'},
    {"[hslv]", "Hotkey=", "治疗药膏", 'H'},
    {"[plcl]", "Hotkey=", "小净化药水", 'C'},
    {"[phea]", "Hotkey=", "治疗药水", 'P'},
    {"[pman]", "Hotkey=", "魔法药水", 'M'},
    {"[stwp]", "Hotkey=", "回城卷轴", 'T'},
    {"[tgrh]", "Hotkey=", "小型大厅", 'G'},
    {"[oli2]", "Hotkey=", "闪电之球", 'L'},
    {"[Anei]", "Hotkey=", "选择买主", 'U'},
    // 要塞 (ostr)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[opeo]", "Hotkey=", "苦工", 'P'},
    {"[Ropg]", "Hotkey=", "掠夺", 'G'},
    {"[Ropm]", "Hotkey=", "背包技能", 'B'},
    {"[ofrt]", "Hotkey=", "堡垒", 'U'},
    // 兽族步兵 (ogru)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 巨魔猎头者 (ohun)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 巨魔狂暴战士 (otbk)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Absk]", "Hotkey=", "狂战士", 'B'},
    // 粉碎者 (ocat)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[CmdAttackGround]", "Hotkey=", "攻击地面", 'G'},
    // 剑圣 (Obla)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[CmdSelectSkill]", "Hotkey=", "英雄技能", 'O'},
    {"[AOwk]", "Hotkey=", "疾风步", 'W'},
    {"[AOmi]", "Hotkey=", "镜像", 'R'},
    {"[AOww]", "Hotkey=", "剑刃风暴", 'B'},
    // 剑圣 · 学习技能 (Obla)
    {"[AOwk]", "Researchhotkey=", "疾风步", 'W'},
    {"[AOcr]", "Researchhotkey=", "致命一击", 'C'},
    {"[AOmi]", "Researchhotkey=", "镜像", 'R'},
    {"[AOww]", "Researchhotkey=", "剑刃风暴", 'B'},
    // 先知 (Ofar)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[CmdSelectSkill]", "Hotkey=", "英雄技能", 'O'},
    {"[AOfs]", "Hotkey=", "透视", 'F'},
    {"[AOsf]", "Hotkey=", "野兽幽魂", 'T'},
    {"[AOcl]", "Hotkey=", "闪电链", 'C'},
    {"[AOeq]", "Hotkey=", "地震", 'E'},
    // 先知 · 学习技能 (Ofar)
    {"[AOfs]", "Researchhotkey=", "透视", 'F'},
    {"[AOsf]", "Researchhotkey=", "野兽幽魂", 'T'},
    {"[AOcl]", "Researchhotkey=", "闪电链", 'C'},
    {"[AOeq]", "Researchhotkey=", "地震", 'E'},
    // 牛头人酋长 (Otch)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[CmdSelectSkill]", "Hotkey=", "英雄技能", 'O'},
    {"[AOsh]", "Hotkey=", "震荡波", 'W'},
    {"[AOws]", "Hotkey=", "战争践踏", 'T'},
    // 牛头人酋长 · 学习技能 (Otch)
    {"[AOsh]", "Researchhotkey=", "震荡波", 'W'},
    {"[AOae]", "Researchhotkey=", "耐久光环", 'E'},
    {"[AOre]", "Researchhotkey=", "重生", 'R'},
    {"[AOws]", "Researchhotkey=", "战争践踏", 'T'},
    // 暗影猎手 (Oshd)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[CmdSelectSkill]", "Hotkey=", "英雄技能", 'O'},
    {"[AOhw]", "Hotkey=", "医疗波", 'E'},
    {"[AOhx]", "Hotkey=", "妖术", 'X'},
    {"[AOsw]", "Hotkey=", "毒蛇守卫", 'W'},
    {"[AOvd]", "Hotkey=", "巫毒", 'V'},
    // 暗影猎手 · 学习技能 (Oshd)
    {"[AOhw]", "Researchhotkey=", "医疗波", 'E'},
    {"[AOhx]", "Researchhotkey=", "妖术", 'X'},
    {"[AOsw]", "Researchhotkey=", "毒蛇守卫", 'W'},
    {"[AOvd]", "Researchhotkey=", "巫毒", 'V'},
    // 掠夺者 (orai)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Aens]", "Hotkey=", "诱捕", 'E'},
    // 科多兽 (okod)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Adev]", "Hotkey=", "吞噬", 'D'},
    // 风骑士 (owyv)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 巨魔蝙蝠骑士 (otbr)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Auco]", "Hotkey=", "不稳定化合物", 'C'},
    // 萨满祭司 (oshm)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Ablo]", "Hotkey=", "嗜血术", 'B'},
    {"[Alsh]", "Hotkey=", "闪电护盾", 'L'},
    {"[Apg2]", "Hotkey=", "净化", 'G'},
    // 巨魔巫医 (odoc)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Aeye]", "Hotkey=", "岗哨守卫", 'W'},
    {"[Ahwd]", "Hotkey=", "治疗守卫", 'E'},
    {"[Asta]", "Hotkey=", "静止陷阱", 'T'},
    // 灵魂行者 (ospm)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Acpf]", "Hotkey=", "灵肉形态", 'F'},
    {"[Aspl]", "Hotkey=", "灵魂锁链", 'R'},
    {"[Adcn]", "Hotkey=", "消魔", 'D'},
    {"[Aast]", "Hotkey=", "先祖幽灵", 'C'},
    // 牛头人 (otau)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 堡垒 (ofrt)
    {"[CmdRally]", "Hotkey=", "设集结点", 'Y'},
    {"[opeo]", "Hotkey=", "苦工", 'P'},
    {"[Ropg]", "Hotkey=", "掠夺", 'G'},
    {"[Ropm]", "Hotkey=", "背包技能", 'B'},
    // 灵魂行者 (ospw)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    {"[Acpf]", "Hotkey=", "灵肉形态", 'F'},
    {"[Aspl]", "Hotkey=", "灵魂锁链", 'R'},
    {"[Adcn]", "Hotkey=", "消魔", 'D'},
    {"[Aast]", "Hotkey=", "先祖幽灵", 'C'},
    // 幽魂之狼 (osw1)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 恐惧之狼 (osw2)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 阴影之狼 (osw3)
    {"[CmdMove]", "Hotkey=", "移动", 'M'},
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdHoldPos]", "Hotkey=", "保持原位", 'H'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    {"[CmdPatrol]", "Hotkey=", "巡逻", 'P'},
    // 毒蛇守卫 (osp1)
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    // 毒蛇守卫 (osp2)
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
    // 毒蛇守卫 (osp3)
    {"[CmdStop]", "Hotkey=", "停止", 'S'},
    {"[CmdAttack]", "Hotkey=", "攻击", 'A'},
}};

// Describes a card by the zero-based index of its first button and the number of its buttons. The
// numbers are not compared with the neighbouring cards here; cardsTileButtons does that once the
// whole list exists. For example, card("obar", "兵营", 28, 9) takes the buttons 28 to 36, so the
// next card has to start at 37.
constexpr CommandCard card(const char *owner, const char *name, int first, int count)
{
    // The card points into kButtons and copies nothing, so a button has one address however it is
    // reached. As kCards is built at compile time, a start beyond the end of the array is already
    // an error here; a count that is too large is left to the check below.
    return {owner, name, Table<CardButton>{kButtons.data() + first, count}};
}

// Each start is the previous start plus the previous count: 0 + 9 = 9, 9 + 10 = 19, 19 + 5 = 24,
// and so on to 241 + 2 = 243, the length of kButtons. One more button for "obar" therefore means
// raising its count from 9 to 10, adding 1 to every start from 37 on, and making kButtons 244
// long. Neither owner nor name identifies a card: "Obla" has two cards, and three cards are called
// "毒蛇守卫". Build menus and learn-skills cards stand apart because only buttons of one card are
// compared: B on "建造建筑物" does not clash with B on "兵营" in the build menu.
constexpr std::array<CommandCard, 41> kCards{{
    card("opeo", "苦工", 0, 9),
    card("opeo", "苦工 · 建造", 9, 10),
    card("ogre", "大厅", 19, 5),
    card("otrb", "兽族地洞", 24, 4),
    card("obar", "兵营", 28, 9),
    card("ofor", "战争磨坊", 37, 5),
    card("oalt", "风暴祭坛", 42, 5),
    card("obea", "兽栏", 47, 9),
    card("osld", "灵魂归宿", 56, 7),
    card("otto", "牛头人图腾", 63, 3),
    card("owtw", "了望塔", 66, 2),
    card("ovln", "巫毒商店", 68, 9),
    card("ostr", "要塞", 77, 5),
    card("ogru", "兽族步兵", 82, 5),
    card("ohun", "巨魔猎头者", 87, 5),
    card("otbk", "巨魔狂暴战士", 92, 6),
    card("ocat", "粉碎者", 98, 6),
    card("Obla", "剑圣", 104, 9),
    card("Obla", "剑圣 · 学习技能", 113, 4),
    card("Ofar", "先知", 117, 10),
    card("Ofar", "先知 · 学习技能", 127, 4),
    card("Otch", "牛头人酋长", 131, 8),
    card("Otch", "牛头人酋长 · 学习技能", 139, 4),
    card("Oshd", "暗影猎手", 143, 10),
    card("Oshd", "暗影猎手 · 学习技能", 153, 4),
    card("orai", "掠夺者", 157, 6),
    card("okod", "科多兽", 163, 6),
    card("owyv", "风骑士", 169, 5),
    card("otbr", "巨魔蝙蝠骑士", 174, 6),
    card("oshm", "萨满祭司", 180, 8),
    card("odoc", "巨魔巫医", 188, 8),
    card("ospm", "灵魂行者", 196, 8),
    card("otau", "牛头人", 204, 5),
    card("ofrt", "堡垒", 209, 4),
    card("ospw", "灵魂行者", 213, 9),
    card("osw1", "幽魂之狼", 222, 5),
    card("osw2", "恐惧之狼", 227, 5),
    card("osw3", "阴影之狼", 232, 5),
    card("osp1", "毒蛇守卫", 237, 2),
    card("osp2", "毒蛇守卫", 239, 2),
    card("osp3", "毒蛇守卫", 241, 2),
}};
// clang-format on

// Each card takes the next run of buttons, and together they take them all.
constexpr bool cardsTileButtons()
{
    // The address at which the coming card has to start. Comparing addresses rather than indexes
    // checks what the cards really point to.
    const CardButton *next = kButtons.data();
    for (const CommandCard &c : kCards) {
        // One comparison catches both kinds of slip. Were the third card to start at 20, button 19
        // would belong to no card; at 18, that button would belong to two. An empty card needs its
        // own test, because it would not move the expected start and so would pass unnoticed.
        if (c.buttons.rows != next || c.buttons.size < 1)
            return false;
        // After the first card this moves from button 0 to button 9. A count that runs past the
        // end of kButtons cannot be evaluated at compile time, so it stops the build as well.
        next += c.buttons.size;
    }
    // Catches buttons added at the end of the array that no card takes: every card before them
    // would still line up, but the clash search would never see them.
    return next == kButtons.data() + kButtons.size();
}

// This looks at the declared length of kCards, so a new card means changing the length in its
// type, the number here and the one in the message together.
static_assert(kCards.size() == 41, "the Orc race has 41 command cards");
// Evaluated by the compiler, at no cost when the program runs. It proves only that the runs join
// up, not that each button is on the right card: with 0, 8 and 8, 11 for the first two cards the
// test would still pass, though "[CmdBuildOrc]" had moved into the build menu. The comments
// between the rows of kButtons, which give each card's name and id, are there to compare the
// counts against. The length of kButtons has to match its rows too, since the language fills
// missing rows with null texts, which this test does not notice.
static_assert(cardsTileButtons(), "every button belongs to exactly one card");

} // namespace

// Gives out kCards itself, in the order it is written, which is also the order in which
// findClashes reports. The caller owns nothing and may keep pointers to cards and buttons for the
// whole run. boxesOf depends on this: it remembers buttons by address, so cards built anew for
// each call would never be found in its table, and the pointers in a Clash would be left dangling.
Table<CommandCard> CommandCards::all()
{
    return Table<CommandCard>::of(kCards);
}
