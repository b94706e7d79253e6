/*
 * Paints a row icon from nothing but its label: a rounded, gold-rimmed tile with one symbol on it.
 * The label is used twice: a hash of its text picks the tile's hue, and the first keyword found in
 * it picks the symbol, whose outline is built in a 24 x 24 box and scaled into the tile. No state
 * is kept, so the same label and rectangle give the same picture. A new symbol needs an
 * enumerator, a case that builds its path and a rule that leads to it.
 */
#include "RowIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <cstdint>

namespace {

// The order carries no meaning, since the values are only told apart in a switch. An enumerator
// without a case in symbolPath would yield an empty path, and its tile would show no symbol.
enum class Symbol
{
    Arrow,
    Loop,
    Stop,
    Shield,
    Sword,
    Star,
    Flag,
    Hammer,
    Coin,
    Swirl,
    Spirit,
    Lightning,
    Eye,
    Paw,
    Quake,
    Wave,
    Aura,
    Ankh,
    Drop,
    Fang,
    Mask,
    Gear,
    Totem,
    Net,
    Hut,
    Tower,
    Flame,
    Chain,
    Crown,
    Book,
    UpArrow,
    Axe,
    Wing,
    Drum,
    Spear,
    Wheel,
    Horns,
    Spikes,
    Bag,
    Snowflake,
    Skull,
    Moon,
    Tree,
    Bow,
    Sun,
    Bug,
    Bone,
    Cloud,
    Orb,
    Castle,
    Anvil,
    Cannon,
    Gun,
    Leaf,
    Glaive,
    Tomb,
    Hourglass
};

// A label that contains keyword anywhere, not just at its start, gets symbol. Several keywords may
// lead to the same symbol.
struct Rule
{
    // Decoded with fromUtf8 at each comparison, so the literals have to reach the program as
    // UTF-8. It must not be empty: an empty string is contained in every label and would hide all
    // rules after it.
    const char *keyword;
    Symbol symbol;
};

// First match wins: particular words (an upgrade's subject, a research's
// item) come before the general verbs 升级, 研究 and 生产.
// clang-format off
const Rule kRules[] = {
    // The other races' words that hold a word of the rules below but mean
    // something else: a phase shift is no move, a storm bolt no whirlwind.
    {"变相", Symbol::Spirit},     {"弹幕", Symbol::Cannon},   {"碎片", Symbol::Spikes},
    {"塔", Symbol::Tower},        {"风暴之锤", Symbol::Hammer}, {"风暴战锤", Symbol::Hammer},
    {"烈焰风暴", Symbol::Flame},  {"风暴之鸦", Symbol::Wing}, {"死尸", Symbol::Skull},
    {"之树", Symbol::Tree},       {"古树", Symbol::Tree},     {"生命恢复", Symbol::Leaf},
    {"补充", Symbol::Drop},       {"月刃", Symbol::Glaive},   {"月之", Symbol::Moon},
    {"城镇", Symbol::Castle},     {"亡者", Symbol::Castle},   {"猎手大厅", Symbol::Bow},
    // Commands.
    {"移动", Symbol::Arrow},      {"巡逻", Symbol::Loop},     {"停止", Symbol::Stop},
    {"防守", Symbol::Shield},     {"攻击", Symbol::Sword},    {"魔法选择", Symbol::Star},
    {"集结", Symbol::Flag},       {"建造", Symbol::Hammer},   {"修理", Symbol::Hammer},
    {"买主", Symbol::Coin},
    // Spells and abilities.
    {"疾风", Symbol::Swirl},      {"分身", Symbol::Spirit},   {"致命", Symbol::Sword},
    {"风暴", Symbol::Swirl},      {"闪电", Symbol::Lightning}, {"透视", Symbol::Eye},
    {"侦察", Symbol::Eye},        {"幽魂之狼", Symbol::Paw},  {"地震", Symbol::Quake},
    {"践踏", Symbol::Quake},      {"震荡", Symbol::Wave},     {"光环", Symbol::Aura},
    {"重生", Symbol::Ankh},       {"复活", Symbol::Ankh},     {"医疗", Symbol::Drop},
    {"嗜血", Symbol::Drop},       {"净化", Symbol::Drop},     {"变形", Symbol::Star},
    {"驱魔", Symbol::Star},       {"毒蛇", Symbol::Fang},     {"吞吃", Symbol::Fang},
    {"魔咒", Symbol::Mask},       {"陷阱", Symbol::Gear},     {"诱捕", Symbol::Net},
    {"自爆", Symbol::Flame},      {"锁链", Symbol::Chain},    {"现身", Symbol::Spirit},
    {"狂暴", Symbol::Axe},
    // Researches and upgrades by their subject.
    {"捕网", Symbol::Net},        {"浸毒", Symbol::Drop},     {"战鼓", Symbol::Drum},
    {"炸弹", Symbol::Flame},      {"粉碎", Symbol::Quake},    {"生命", Symbol::Ankh},
    {"烧油", Symbol::Flame},      {"掠夺", Symbol::Coin},     {"背包", Symbol::Bag},
    {"近战", Symbol::Sword},      {"远战", Symbol::Spear},    {"护甲", Symbol::Shield},
    {"尖刺", Symbol::Spikes},     {"地洞", Symbol::Hut},
    // Heroes woken at the altar share the altar's crown.
    {"唤醒", Symbol::Crown},      {"祭坛", Symbol::Crown},
    {"升级", Symbol::UpArrow},    {"研究", Symbol::Book},
    {"召唤防守", Symbol::Shield}, {"卸载", Symbol::Arrow},
    // Units trained, by who they are.
    {"狼骑", Symbol::Paw},        {"飞龙", Symbol::Wing},     {"蝙蝠", Symbol::Wing},
    {"克多", Symbol::Drum},       {"苦工", Symbol::Hammer},   {"萨满", Symbol::Lightning},
    {"巫医", Symbol::Mask},       {"灵者", Symbol::Spirit},   {"猎头", Symbol::Spear},
    {"战车", Symbol::Wheel},      {"牛头", Symbol::Horns},    {"兽兵", Symbol::Axe},
    {"生产", Symbol::Axe},
    // Buildings.
    {"箭塔", Symbol::Tower},      {"大厅", Symbol::Hut},      {"兵营", Symbol::Hut},
    {"磨房", Symbol::Hammer},     {"地穴", Symbol::Hut},      {"兽栏", Symbol::Paw},
    {"商店", Symbol::Coin},       {"图腾", Symbol::Totem},    {"灵魂", Symbol::Spirit},

    // The other races' buildings.
    {"主城", Symbol::Castle},     {"城堡", Symbol::Castle},   {"神庙", Symbol::Castle},
    {"铁匠", Symbol::Anvil},      {"农场", Symbol::Hut},      {"圣地", Symbol::Orb},
    {"车间", Symbol::Gear},       {"藏宝", Symbol::Coin},     {"金矿", Symbol::Coin},
    {"墓", Symbol::Tomb},         {"坟场", Symbol::Tomb},     {"屠宰", Symbol::Axe},
    {"深渊", Symbol::Swirl},      {"埋骨", Symbol::Bone},     {"月亮井", Symbol::Moon},
    {"栖木", Symbol::Wing},       {"笼", Symbol::Wing},
    // Their spells and abilities.
    {"暴风雪", Symbol::Snowflake}, {"霜冻", Symbol::Snowflake}, {"冰冻", Symbol::Snowflake},
    {"水元素", Symbol::Wave},     {"传送", Symbol::Swirl},    {"雷霆", Symbol::Lightning},
    {"重击", Symbol::Quake},      {"天神", Symbol::Sun},      {"神圣之光", Symbol::Sun},
    {"神圣", Symbol::Shield},     {"驱散", Symbol::Spirit},   {"吸吮", Symbol::Orb},
    {"凤凰", Symbol::Flame},      {"号召", Symbol::Flag},     {"回到工作", Symbol::Hammer},
    {"照明", Symbol::Sun},        {"驱逐", Symbol::Stop},     {"心灵之火", Symbol::Flame},
    {"减速", Symbol::Hourglass},  {"隐形", Symbol::Mask},     {"魔法盗取", Symbol::Orb},
    {"控制魔法", Symbol::Orb},    {"锁镣", Symbol::Chain},    {"乌云", Symbol::Cloud},
    {"死亡缠绕", Symbol::Skull},  {"契约", Symbol::Drop},     {"仪式", Symbol::Book},
    {"凋零", Symbol::Bone},       {"蜂群", Symbol::Bug},      {"睡眠", Symbol::Moon},
    {"地狱火", Symbol::Flame},    {"穿刺", Symbol::Spikes},   {"甲虫", Symbol::Bug},
    {"蝗虫", Symbol::Bug},        {"反召唤", Symbol::Loop},   {"召唤建筑", Symbol::Hammer},
    {"召唤", Symbol::Swirl},      {"牺牲", Symbol::Skull},    {"吞食", Symbol::Fang},
    {"吞噬", Symbol::Fang},       {"蛛网", Symbol::Net},      {"钻地", Symbol::Quake},
    {"石像", Symbol::Shield},     {"狂热", Symbol::Flame},    {"残废", Symbol::Chain},
    {"诅咒", Symbol::Mask},       {"反魔法", Symbol::Orb},    {"占据", Symbol::Spirit},
    {"尸体", Symbol::Skull},      {"枯萎", Symbol::Drop},     {"腐蚀", Symbol::Drop},
    {"吸收", Symbol::Orb},        {"毁灭", Symbol::Orb},      {"骷髅", Symbol::Skull},
    {"骨", Symbol::Bone},         {"疾病", Symbol::Cloud},    {"破坏者", Symbol::Wing},
    {"巨龙", Symbol::Wing},       {"燃烧", Symbol::Flame},    {"献祭", Symbol::Flame},
    {"闪避", Symbol::Wing},       {"变身", Symbol::Horns},    {"根须", Symbol::Tree},
    {"自然", Symbol::Leaf},       {"宁静", Symbol::Drop},     {"之箭", Symbol::Bow},
    {"群星", Symbol::Star},       {"闪烁", Symbol::Swirl},    {"突袭", Symbol::Sword},
    {"之魂", Symbol::Spirit},     {"爆炸", Symbol::Flame},    {"影遁", Symbol::Moon},
    {"哨兵", Symbol::Eye},        {"弓箭", Symbol::Bow},      {"精灵之火", Symbol::Flame},
    {"飓风", Symbol::Swirl},      {"之焰", Symbol::Flame},    {"咆哮", Symbol::Wave},
    {"变熊", Symbol::Paw},        {"嘲讽", Symbol::Horns},    {"战棍", Symbol::Hammer},
    {"扎根", Symbol::Tree},       {"缠绕", Symbol::Tree},     {"装载", Symbol::Arrow},
    {"恢复", Symbol::Drop},       {"更新", Symbol::Leaf},     {"采集", Symbol::Axe},
    {"资源", Symbol::Coin},       {"防御", Symbol::Shield},   {"刀阵", Symbol::Glaive},
    {"投刃", Symbol::Glaive},
    // Their researches and upgrades.
    {"专家训练", Symbol::Book},   {"动物", Symbol::Paw},      {"训练", Symbol::Book},
    {"铁剑", Symbol::Sword},      {"火药", Symbol::Cannon},   {"火枪", Symbol::Gun},
    {"甲", Symbol::Shield},       {"伐木", Symbol::Axe},      {"石工", Symbol::Hammer},
    {"显示", Symbol::Eye},        {"岗哨", Symbol::Eye},      {"邪恶力量", Symbol::Sword},
    {"月井", Symbol::Moon},       {"野性", Symbol::Paw},      {"夜视", Symbol::Eye},
    {"隐藏", Symbol::Mask},       {"弓", Symbol::Bow},        {"射击", Symbol::Bow},
    {"利爪", Symbol::Paw},        {"猛禽", Symbol::Wing},     {"驯服", Symbol::Wing},
    {"皮肤", Symbol::Shield},     {"守护者", Symbol::Tree},
    // Their units, where no portrait shows them.
    {"农民", Symbol::Hammer},     {"机器", Symbol::Gear},     {"炮", Symbol::Cannon},
    {"机车", Symbol::Wheel},      {"肉车", Symbol::Wheel},    {"狮鹫", Symbol::Wing},
    {"龙鹰", Symbol::Wing},       {"奇美拉", Symbol::Wing},   {"角鹰", Symbol::Wing},
    {"龙", Symbol::Wing},
    // The neutral buildings': the shops' items, the camps' mercenaries.
    {"药水", Symbol::Drop},       {"医疗剂", Symbol::Drop},   {"卷轴", Symbol::Book},
    {"之球", Symbol::Orb},        {"权杖", Symbol::Star},     {"头骨", Symbol::Skull},
    {"妖棍", Symbol::Bone},       {"之靴", Symbol::Arrow},    {"护身符", Symbol::Ankh},
    {"圆环", Symbol::Crown},      {"尘土", Symbol::Cloud},    {"月亮石", Symbol::Moon},
    {"小玩艺", Symbol::Gear},     {"象牙", Symbol::Tower},    {"再训练", Symbol::Book},
    {"卡布恩", Symbol::Flame},    {"选择", Symbol::Arrow},    {"取消", Symbol::Stop},
    {"地精", Symbol::Gear},       {"飞艇", Symbol::Cloud},    {"工厂", Symbol::Gear},
    {"火箭", Symbol::Flame},      {"工程", Symbol::Gear},     {"酸性", Symbol::Drop},
    {"化学", Symbol::Cloud},      {"点金", Symbol::Coin},     {"燃灰", Symbol::Flame},
    {"火山", Symbol::Flame},      {"炎魔", Symbol::Flame},    {"魔法护盾", Symbol::Shield},
    {"龙卷风", Symbol::Swirl},    {"沉默", Symbol::Mask},     {"汲取", Symbol::Orb},
    {"符咒", Symbol::Mask},       {"呼吸", Symbol::Flame},    {"醉", Symbol::Cloud},
    {"火土", Symbol::Swirl},      {"火焰雨", Symbol::Flame},  {"嚎叫", Symbol::Wave},
    {"分裂", Symbol::Axe},        {"魔鬼", Symbol::Skull},    {"熊", Symbol::Paw},
    {"豪猪", Symbol::Spikes},     {"战鹰", Symbol::Wing},     {"惊吓", Symbol::Wave},
    {"巨魔", Symbol::Flame},      {"女海巫", Symbol::Wave},   {"游侠", Symbol::Bow},
    {"酒仙", Symbol::Drop},       {"魔王", Symbol::Horns},      {"驯兽", Symbol::Paw},
    {"营地", Symbol::Hut},        {"酒馆", Symbol::Hut},      {"实验室", Symbol::Gear},
};
// clang-format on

Symbol symbolFor(const QString &label)
{
    // The walk stops at the first hit, so a longer keyword has to stand above a shorter one that
    // it contains. 风暴之锤 returns Hammer only because its rule precedes 风暴, which gives Swirl; 升级护甲
    // returns Shield because 护甲 stands above 升级. Before adding a rule, look for earlier keywords
    // that occur inside the new one.
    for (const Rule &rule : kRules) {
        if (label.contains(QString::fromUtf8(rule.keyword)))
            return rule.symbol;
    }
    // Reached when no keyword occurs in the label, so an unknown one still gets a symbol to draw.
    return Symbol::Star;
}

// FNV-1a over the UTF-8 bytes: a stable hue per label on every run.
std::uint32_t stableHash(const QString &text)
{
    // The product wraps modulo 2^32, which is well defined for unsigned arithmetic. The label "a"
    // gives 3826002220, and 3826002220 % 360 makes its hue 340. Changing either constant, or the
    // order of xor and multiply, recolours the tiles.
    std::uint32_t h = 2166136261u;
    for (const char c : text.toUtf8()) {
        // The cast keeps the byte within 0 to 255. Where char is signed, a byte such as 0xE5 from
        // a Chinese character would otherwise widen to 0xFFFFFFE5 and give a different hue than on
        // a platform where char is unsigned.
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// A closed star around (12, 12), the middle of the symbol box, with its corners alternating
// between the two radii. It also serves for shapes with teeth or rays: the closer inner is to
// outer, the blunter they look. An outer radius above 12 would leave the box.
QPainterPath star(qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Starts at -90 degrees, which is straight up because y grows downwards, and goes on
        // clockwise. With star(9, 4, 5) the ten corners lie 36 degrees apart: the first at (12,
        // 3), the second on the inner radius at about (14.35, 8.76).
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF p(12 + r * std::cos(a), 12 + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Each symbol as a path in a 24 x 24 box.
QPainterPath symbolPath(Symbol symbol)
{
    // Cases build p in two ways. Some add closed subpaths, and one lying inside another becomes a
    // hole under the odd-even rule set at the end. Others first merge their parts with
    // simplified() or united(), because under that rule an area covered twice would come out
    // blank.
    QPainterPath p;
    switch (symbol) {
    case Symbol::Arrow:
        p.moveTo(4, 10);
        p.lineTo(13, 10);
        p.lineTo(13, 5);
        p.lineTo(21, 12);
        p.lineTo(13, 19);
        p.lineTo(13, 14);
        p.lineTo(4, 14);
        p.closeSubpath();
        break;
    case Symbol::UpArrow:
        p.moveTo(10, 20);
        p.lineTo(10, 11);
        p.lineTo(5, 11);
        p.lineTo(12, 3);
        p.lineTo(19, 11);
        p.lineTo(14, 11);
        p.lineTo(14, 20);
        p.closeSubpath();
        break;
    case Symbol::Loop:
        // The second circle lies inside the first and empties it, which leaves a ring from radius
        // 5 to 8.
        p.addEllipse(QPointF(12, 12), 8, 8);
        p.addEllipse(QPointF(12, 12), 5, 5);
        p.moveTo(17, 3);
        p.lineTo(22, 8);
        p.lineTo(15, 9);
        p.closeSubpath();
        break;
    case Symbol::Stop: {
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees instead of 0 puts flat sides, not corners, at the top,
            // bottom, left and right of the octagon.
            const qreal a = M_PI / 8 + i * M_PI / 4;
            const QPointF q(12 + 9 * std::cos(a), 12 + 9 * std::sin(a));
            i == 0 ? p.moveTo(q) : p.lineTo(q);
        }
        p.closeSubpath();
        // Wholly inside the octagon, so it is a slot through which the tile shows, not a bar on
        // top.
        p.addRect(7, 10.5, 10, 3);
        break;
    }
    case Symbol::Shield:
        p.moveTo(12, 3);
        p.cubicTo(15, 5, 18, 5, 20, 5);
        p.cubicTo(20, 13, 17, 18, 12, 21);
        p.cubicTo(7, 18, 4, 13, 4, 5);
        p.cubicTo(6, 5, 9, 5, 12, 3);
        p.closeSubpath();
        break;
    case Symbol::Sword:
        // Blade, guard and grip are separate subpaths. The blade ends just short of the guard and
        // the grip only touches it; if they overlapped, the shared area would turn blank.
        p.moveTo(18, 3);
        p.lineTo(21, 3);
        p.lineTo(21, 6);
        p.lineTo(10, 17);
        p.lineTo(7, 14);
        p.closeSubpath();
        p.moveTo(5, 13);
        p.lineTo(11, 19);
        p.lineTo(9.5, 20.5);
        p.lineTo(3.5, 14.5);
        p.closeSubpath();
        p.moveTo(6, 17);
        p.lineTo(7.5, 18.5);
        p.lineTo(4, 22);
        p.lineTo(2.5, 20.5);
        p.closeSubpath();
        break;
    case Symbol::Star:
        p = star(9, 4, 5);
        break;
    case Symbol::Flag:
        p.addRect(5, 3, 2, 18);
        p.moveTo(7, 4);
        p.lineTo(20, 7);
        p.lineTo(7, 12);
        p.closeSubpath();
        break;
    case Symbol::Hammer:
        p.moveTo(5, 5);
        p.lineTo(14, 5);
        p.lineTo(16, 8);
        p.lineTo(14, 11);
        p.lineTo(5, 11);
        p.closeSubpath();
        p.addRect(9, 11, 3, 10);
        break;
    case Symbol::Coin:
        p.addEllipse(QPointF(12, 12), 8, 8);
        // The bar's corners are about 5.2 from the centre, inside the radius of 8, so it becomes a
        // slot in the coin.
        p.addRect(10.5, 7, 3, 10);
        break;
    case Symbol::Swirl:
        p.moveTo(12, 12);
        // The outer edge of the spiral runs outwards for about two turns (40 * 0.33 = 13.2
        // radians) while the radius grows from 1 to 9.8.
        for (int i = 0; i <= 40; ++i) {
            const qreal a = i * 0.33;
            const qreal r = 1 + i * 0.22;
            p.lineTo(12 + r * std::cos(a), 12 + r * std::sin(a));
        }
        // The inner edge runs back over the same angles at a smaller radius, 7 down to 0.2. The
        // arm is therefore 0.8 wide in the middle and 2.8 at its end, and neighbouring turns do
        // not meet. Both loops need the same angle step, or the edges would cross.
        for (int i = 40; i >= 0; --i) {
            const qreal a = i * 0.33;
            const qreal r = 0.2 + i * 0.17;
            p.lineTo(12 + r * std::cos(a), 12 + r * std::sin(a));
        }
        p.closeSubpath();
        break;
    case Symbol::Spirit:
        p.moveTo(6, 21);
        p.lineTo(6, 10);
        p.cubicTo(6, 2, 18, 2, 18, 10);
        p.lineTo(18, 21);
        p.lineTo(15, 18);
        p.lineTo(12, 21);
        p.lineTo(9, 18);
        p.closeSubpath();
        // The eyes are holes in the body. The dark outline drawn around them reaches 1.1 units
        // inwards, so at a radius of 1.5 they look almost wholly dark.
        p.addEllipse(QPointF(9.5, 10), 1.5, 2);
        p.addEllipse(QPointF(14.5, 10), 1.5, 2);
        break;
    case Symbol::Lightning:
        p.moveTo(14, 2);
        p.lineTo(6, 13);
        p.lineTo(11, 13);
        p.lineTo(9, 22);
        p.lineTo(18, 10);
        p.lineTo(13, 10);
        p.closeSubpath();
        break;
    case Symbol::Eye:
        p.moveTo(2, 12);
        // The control points at y 2 and 22 are not on the curve: halfway it reaches only y 7 and
        // 17. The pupil's radius of 3.5 has to stay below that half height of 5 to remain a hole
        // inside the lens.
        p.quadTo(12, 2, 22, 12);
        p.quadTo(12, 22, 2, 12);
        p.closeSubpath();
        p.addEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    case Symbol::Paw:
        p.addEllipse(QPointF(12, 15), 5, 4.5);
        p.addEllipse(QPointF(6, 9), 2, 2.5);
        p.addEllipse(QPointF(10, 6), 2, 2.5);
        p.addEllipse(QPointF(14, 6), 2, 2.5);
        p.addEllipse(QPointF(18, 9), 2, 2.5);
        break;
    case Symbol::Quake:
        p.moveTo(2, 14);
        p.lineTo(22, 14);
        p.lineTo(22, 21);
        p.lineTo(2, 21);
        p.closeSubpath();
        p.moveTo(10, 14);
        p.lineTo(13, 9);
        p.lineTo(11, 6);
        p.lineTo(14, 3);
        p.lineTo(13, 7);
        p.lineTo(15, 10);
        p.lineTo(13, 14);
        p.closeSubpath();
        break;
    case Symbol::Wave:
        // Three ribbons at y 7, 12 and 17. The lower edge is the upper one run backwards and moved
        // down by 2, so a ribbon keeps its height of 2, and the step of 5 leaves a gap of 3 to the
        // next.
        for (int row = 0; row < 3; ++row) {
            const qreal y = 7 + row * 5;
            p.moveTo(3, y);
            p.cubicTo(7, y - 4, 9, y + 4, 13, y);
            p.cubicTo(17, y - 4, 19, y + 4, 22, y);
            p.lineTo(22, y + 2);
            p.cubicTo(19, y + 6, 17, y - 2, 13, y + 2);
            p.cubicTo(9, y + 6, 7, y - 2, 3, y + 2);
            p.closeSubpath();
        }
        break;
    case Symbol::Aura:
        // The odd-even rule counts the circles around a point. Between radius 9 and 6.5 there is
        // one, so it is filled; between 6.5 and 3 there are two, so it is blank; inside 3 there
        // are three, so it is filled again.
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.addEllipse(QPointF(12, 12), 6.5, 6.5);
        p.addEllipse(QPointF(12, 12), 3, 3);
        break;
    case Symbol::Ankh:
        p.addEllipse(QPointF(12, 7), 4.5, 4.5);
        p.addEllipse(QPointF(12, 7), 2.2, 2.2);
        p.addRect(10.5, 11, 3, 11);
        p.addRect(5, 13, 14, 3);
        break;
    case Symbol::Drop:
        p.moveTo(12, 2);
        p.cubicTo(15, 8, 19, 11, 19, 15);
        p.cubicTo(19, 19, 16, 22, 12, 22);
        p.cubicTo(8, 22, 5, 19, 5, 15);
        p.cubicTo(5, 11, 9, 8, 12, 2);
        p.closeSubpath();
        break;
    case Symbol::Fang:
        p.moveTo(5, 4);
        p.cubicTo(5, 12, 8, 18, 11, 21);
        p.cubicTo(10, 14, 10, 9, 11, 4);
        p.closeSubpath();
        p.moveTo(19, 4);
        p.cubicTo(19, 12, 16, 18, 13, 21);
        p.cubicTo(14, 14, 14, 9, 13, 4);
        p.closeSubpath();
        break;
    case Symbol::Mask:
        p.moveTo(4, 4);
        p.lineTo(20, 4);
        p.cubicTo(21, 14, 17, 21, 12, 22);
        p.cubicTo(7, 21, 3, 14, 4, 4);
        p.closeSubpath();
        p.addEllipse(QPointF(8.5, 10), 2.2, 1.6);
        p.addEllipse(QPointF(15.5, 10), 2.2, 1.6);
        p.addRect(9, 16, 6, 1.6);
        break;
    case Symbol::Gear:
        // The assignment replaces p, so it has to come before the hub is added. Eight teeth come
        // from radii 9.5 and 6.5, and the circle becomes the axle hole.
        p = star(9.5, 6.5, 8);
        p.addEllipse(QPointF(12, 12), 3, 3);
        break;
    case Symbol::Totem:
        p.addRect(8, 3, 8, 19);
        p.addRect(4, 7, 16, 3);
        p.addEllipse(QPointF(10.5, 14), 1.4, 1.4);
        p.addEllipse(QPointF(13.5, 14), 1.4, 1.4);
        break;
    case Symbol::Net:
        for (int i = 0; i < 4; ++i) {
            p.addRect(4 + i * 5, 3, 1.6, 18);
            p.addRect(3, 4 + i * 5, 18, 1.6);
        }
        break;
    case Symbol::Hut:
        p.moveTo(2, 13);
        p.lineTo(12, 3);
        p.lineTo(22, 13);
        p.lineTo(19, 13);
        p.lineTo(19, 21);
        p.lineTo(5, 21);
        p.lineTo(5, 13);
        p.closeSubpath();
        // The door is a hole whose lower edge lies on the wall's own, y 21, so it opens down to
        // the ground.
        p.addRect(10, 15, 4, 6);
        break;
    case Symbol::Tower:
        p.moveTo(7, 22);
        p.lineTo(9, 9);
        p.lineTo(6, 9);
        p.lineTo(6, 4);
        p.lineTo(18, 4);
        p.lineTo(18, 9);
        p.lineTo(15, 9);
        p.lineTo(17, 22);
        p.closeSubpath();
        break;
    case Symbol::Flame:
        p.moveTo(12, 2);
        p.cubicTo(14, 7, 20, 10, 18, 17);
        p.cubicTo(17, 21, 14, 22, 12, 22);
        p.cubicTo(8, 22, 5, 19, 6, 14);
        p.cubicTo(7, 10, 10, 9, 9, 5);
        p.cubicTo(11, 7, 12, 9, 11, 12);
        p.cubicTo(13, 10, 13, 6, 12, 2);
        p.closeSubpath();
        break;
    case Symbol::Chain:
        p.addEllipse(QPointF(8, 12), 5.5, 3.5);
        p.addEllipse(QPointF(8, 12), 3.5, 1.6);
        p.addEllipse(QPointF(16, 12), 5.5, 3.5);
        p.addEllipse(QPointF(16, 12), 3.5, 1.6);
        break;
    case Symbol::Crown:
        p.moveTo(3, 19);
        p.lineTo(3, 7);
        p.lineTo(8, 12);
        p.lineTo(12, 4);
        p.lineTo(16, 12);
        p.lineTo(21, 7);
        p.lineTo(21, 19);
        p.closeSubpath();
        break;
    case Symbol::Book:
        p.moveTo(3, 5);
        p.lineTo(11, 6);
        p.lineTo(11, 21);
        p.lineTo(3, 19);
        p.closeSubpath();
        p.moveTo(13, 6);
        p.lineTo(21, 5);
        p.lineTo(21, 19);
        p.lineTo(13, 21);
        p.closeSubpath();
        break;
    case Symbol::Wing:
        p.moveTo(3, 18);
        p.cubicTo(4, 8, 12, 3, 21, 4);
        p.cubicTo(18, 7, 18, 9, 20, 11);
        p.cubicTo(16, 11, 15, 13, 16, 15);
        p.cubicTo(12, 14, 10, 16, 10, 18);
        p.cubicTo(8, 16, 5, 16, 3, 18);
        p.closeSubpath();
        break;
    case Symbol::Drum:
        p.addEllipse(QPointF(12, 7), 8, 3);
        p.moveTo(4, 7);
        p.lineTo(4, 17);
        p.cubicTo(4, 22, 20, 22, 20, 17);
        p.lineTo(20, 7);
        // The body's upper edge sags to y 10 in the middle, like the front of the drumhead ellipse
        // (7 + 3). Following that curve keeps the two from overlapping visibly, which would blank
        // the front of the head.
        p.cubicTo(20, 11, 4, 11, 4, 7);
        p.closeSubpath();
        break;
    case Symbol::Spear:
        p.moveTo(20, 2);
        p.lineTo(19, 9);
        p.lineTo(16.5, 9.5);
        p.lineTo(5, 21);
        p.lineTo(3, 19);
        p.lineTo(14.5, 7.5);
        p.lineTo(15, 5);
        p.closeSubpath();
        break;
    case Symbol::Wheel:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.addEllipse(QPointF(12, 12), 6.5, 6.5);
        p.addRect(11, 5, 2, 14);
        p.addRect(5, 11, 14, 2);
        break;
    case Symbol::Horns:
        p.moveTo(11, 14);
        p.cubicTo(4, 14, 2, 8, 3, 3);
        p.cubicTo(6, 8, 8, 10, 12, 10);
        p.cubicTo(16, 10, 18, 8, 21, 3);
        p.cubicTo(22, 8, 20, 14, 13, 14);
        p.closeSubpath();
        p.addEllipse(QPointF(12, 17), 4, 4);
        break;
    case Symbol::Spikes:
        // Each spike is 6.5 wide and starts where the last one ended, at x 3, 9.5 and 16, so they
        // touch without overlapping. The middle tip is lower, at y 8 against 4 for its neighbours.
        for (int i = 0; i < 3; ++i) {
            p.moveTo(3 + i * 6.5, 21);
            p.lineTo(6.25 + i * 6.5, 4 + (i % 2) * 4);
            p.lineTo(9.5 + i * 6.5, 21);
            p.closeSubpath();
        }
        break;
    case Symbol::Bag:
        p.moveTo(8, 8);
        p.cubicTo(2, 12, 3, 21, 12, 21);
        p.cubicTo(21, 21, 22, 12, 16, 8);
        p.closeSubpath();
        p.moveTo(8, 8);
        p.lineTo(6, 3);
        p.lineTo(18, 3);
        p.lineTo(16, 8);
        p.closeSubpath();
        break;
    case Symbol::Snowflake: {
        // Three crossed bars, each with a chevron near both ends.
        QPainterPath bar;
        // Built around the origin, so that the rotations below turn it about its own middle before
        // it is moved to the centre of the box.
        bar.addRect(-1.2, -9.5, 2.4, 19);
        for (const qreal y : {-6.0, 6.0}) {
            // The sign that points away from the middle. It makes the chevrons at both ends open
            // outwards: for y -6 the point is at -6 and the arms reach up to -11.5.
            const qreal d = y < 0 ? -1 : 1;
            bar.moveTo(-4, y + d * 3.5);
            bar.lineTo(0, y);
            bar.lineTo(4, y + d * 3.5);
            bar.lineTo(4, y + d * 5.5);
            bar.lineTo(0, y + d * 2);
            bar.lineTo(-4, y + d * 5.5);
            bar.closeSubpath();
        }
        // The chevrons cross the bar, so they are merged into one outline here; otherwise the
        // crossings would count as holes when the copies are united.
        bar = bar.simplified();
        // Three angles give six arms, since the bar looks the same after half a turn. united()
        // keeps the middle, where the three copies lie on each other, solid.
        for (const qreal angle : {0.0, 60.0, 120.0}) {
            QTransform t;
            t.translate(12, 12);
            t.rotate(angle);
            p = p.united(t.map(bar));
        }
        break;
    }
    case Symbol::Skull:
        p.moveTo(12, 2.5);
        p.cubicTo(18, 2.5, 20.5, 6.5, 20.5, 11);
        p.cubicTo(20.5, 14, 19, 15.5, 17, 16.5);
        p.lineTo(17, 20.5);
        p.lineTo(7, 20.5);
        p.lineTo(7, 16.5);
        p.cubicTo(5, 15.5, 3.5, 14, 3.5, 11);
        p.cubicTo(3.5, 6.5, 6, 2.5, 12, 2.5);
        p.closeSubpath();
        // Both eye sockets and the nose triangle below them lie inside the skull's outline and
        // become holes.
        p.addEllipse(QPointF(8.5, 11), 2.4, 2.6);
        p.addEllipse(QPointF(15.5, 11), 2.4, 2.6);
        p.moveTo(12, 13.5);
        p.lineTo(10.8, 16);
        p.lineTo(13.2, 16);
        p.closeSubpath();
        break;
    case Symbol::Moon: {
        QPainterPath disc;
        disc.addEllipse(QPointF(12, 12), 9, 9);
        QPainterPath bite;
        bite.addEllipse(QPointF(16, 9), 7.5, 7.5);
        // The bite reaches past the disc's edge on the upper right, so it has to be subtracted.
        // Added as a plain subpath, the part outside the disc would be filled as well.
        p = disc.subtracted(bite);
        break;
    }
    case Symbol::Tree: {
        QPainterPath crown;
        crown.addEllipse(QPointF(12, 8), 6, 5.5);
        crown.addEllipse(QPointF(7, 11.5), 4.5, 4);
        crown.addEllipse(QPointF(17, 11.5), 4.5, 4);
        QPainterPath trunk;
        trunk.moveTo(10.5, 13);
        trunk.lineTo(13.5, 13);
        trunk.lineTo(14, 19);
        trunk.lineTo(17.5, 21.5);
        trunk.lineTo(6.5, 21.5);
        trunk.lineTo(10, 19);
        trunk.closeSubpath();
        // The three round parts of the crown overlap, so they are merged before the trunk joins
        // them; the trunk starts at y 13, inside the crown, and leaves no seam.
        p = crown.simplified().united(trunk);
        break;
    }
    case Symbol::Bow: {
        QPainterPath limb;
        limb.moveTo(6, 2.5);
        limb.cubicTo(16, 6, 16, 18, 6, 21.5);
        limb.lineTo(6, 19.5);
        limb.cubicTo(13, 16, 13, 8, 6, 4.5);
        limb.closeSubpath();
        QPainterPath string;
        string.addRect(5.4, 3, 1.2, 18);
        QPainterPath arrow;
        arrow.addRect(4, 11.3, 14, 1.4);
        arrow.moveTo(17, 9);
        arrow.lineTo(21.5, 12);
        arrow.lineTo(17, 15);
        arrow.closeSubpath();
        // String and arrow cross, and the arrow's shaft runs 1 unit into its head, from x 17 to
        // 18. Merging everything keeps those crossings solid.
        p = limb.united(string).united(arrow.simplified());
        break;
    }
    case Symbol::Sun: {
        // Twelve short rays around a broad disc. The core cut out below leaves the middle open, so
        // the sun does not read as another star.
        p = star(10, 6.5, 12);
        QPainterPath core;
        core.addEllipse(QPointF(12, 12), 3.2, 3.2);
        p = p.subtracted(core);
        break;
    }
    case Symbol::Bug: {
        QPainterPath body;
        body.addEllipse(QPointF(12, 14), 5, 6.5);
        body.addEllipse(QPointF(12, 6), 3, 2.6);
        QPainterPath legs;
        for (const qreal y : {10.0, 14.0, 18.0}) {
            // One bar serves as a pair of legs: it runs from x 3 to 21 right through the body. The
            // union hides the middle, and at y 14, where the body spans 7 to 17, 4 units stick out
            // on each side.
            legs.addRect(3, y - 0.6, 18, 1.2);
        }
        legs.moveTo(10, 4);
        legs.lineTo(7, 1);
        legs.lineTo(8, 0.5);
        legs.lineTo(11, 3.5);
        legs.closeSubpath();
        legs.moveTo(14, 4);
        legs.lineTo(17, 1);
        legs.lineTo(16, 0.5);
        legs.lineTo(13, 3.5);
        legs.closeSubpath();
        p = body.simplified().united(legs.simplified());
        QPainterPath seam;
        seam.addRect(11.5, 9, 1, 11);
        // The seam is cut after body and legs are united. Cut from the body alone beforehand, it
        // would be bridged again by the leg bars at y 10, 14 and 18.
        p = p.subtracted(seam);
        break;
    }
    case Symbol::Bone: {
        QPainterPath bone;
        QTransform t;
        t.translate(12, 12);
        t.rotate(-45);
        // The bone is laid out flat around the origin, with two overlapping knobs at each end of
        // the shaft.
        bone.addRect(-7, -1.8, 14, 3.6);
        for (const qreal x : {-7.5, 7.5}) {
            bone.addEllipse(QPointF(x, -2.2), 2.6, 2.6);
            bone.addEllipse(QPointF(x, 2.2), 2.6, 2.6);
        }
        // Merged first, then turned by 45 degrees and moved to the centre in one step: the
        // transform applies the rotation before the translation, although translate was called
        // first.
        p = t.map(bone.simplified());
        break;
    }
    case Symbol::Cloud: {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(8, 11), 5, 4.5);
        cloud.addEllipse(QPointF(13.5, 8.5), 6, 5.5);
        cloud.addEllipse(QPointF(17.5, 12), 4.5, 4);
        cloud.addRect(6, 11, 13, 5);
        // Only the puffs and their flat base overlap and need merging. The cloud ends at y 16 and
        // the streaks begin at 18, so these can be added to p as they are.
        p = cloud.simplified();
        for (const qreal x : {8.0, 12.5, 17.0}) {
            p.moveTo(x, 18);
            p.lineTo(x - 1.5, 22);
            p.lineTo(x - 0.2, 22);
            p.lineTo(x + 1.2, 18);
            p.closeSubpath();
        }
        break;
    }
    case Symbol::Orb: {
        QPainterPath orb;
        orb.addEllipse(QPointF(12, 10.5), 7.5, 7.5);
        orb.addRect(7, 18, 10, 3.5);
        p = orb.simplified();
        QPainterPath shine;
        shine.addEllipse(QPointF(9.5, 8), 2.2, 1.6);
        // The highlight is an opening in the ball, through which the tile shows, not a brighter
        // spot.
        p = p.subtracted(shine);
        break;
    }
    case Symbol::Castle:
        p.moveTo(3, 21);
        p.lineTo(3, 6);
        p.lineTo(6, 6);
        p.lineTo(6, 9);
        p.lineTo(8, 9);
        p.lineTo(8, 3);
        p.lineTo(11, 3);
        p.lineTo(11, 5);
        p.lineTo(13, 5);
        p.lineTo(13, 3);
        p.lineTo(16, 3);
        p.lineTo(16, 9);
        p.lineTo(18, 9);
        p.lineTo(18, 6);
        p.lineTo(21, 6);
        p.lineTo(21, 21);
        p.closeSubpath();
        // The gate is a hole with an arched top, which the curve brings to y 13.75, not to the 13
        // of its control points. Its foot lies on the wall's lower edge.
        p.moveTo(9.5, 21);
        p.lineTo(9.5, 16);
        p.cubicTo(9.5, 13, 14.5, 13, 14.5, 16);
        p.lineTo(14.5, 21);
        p.closeSubpath();
        break;
    case Symbol::Anvil:
        p.moveTo(2, 7);
        p.lineTo(20, 7);
        p.lineTo(22, 5);
        p.lineTo(22, 10);
        p.lineTo(17, 12);
        p.lineTo(15, 15);
        p.lineTo(18, 20);
        p.lineTo(6, 20);
        p.lineTo(9, 15);
        p.lineTo(8, 12);
        p.cubicTo(5, 12, 3, 10, 2, 7);
        p.closeSubpath();
        break;
    case Symbol::Cannon: {
        QPainterPath barrel;
        barrel.moveTo(3, 9);
        barrel.lineTo(18, 3);
        barrel.lineTo(20, 8);
        barrel.lineTo(6, 15);
        barrel.closeSubpath();
        QPainterPath wheel;
        wheel.addEllipse(QPointF(9, 16), 5, 5);
        // The wheel covers part of the barrel, so the two are united; only then is the axle hole
        // cut.
        p = barrel.united(wheel);
        QPainterPath hub;
        hub.addEllipse(QPointF(9, 16), 1.8, 1.8);
        p = p.subtracted(hub);
        break;
    }
    case Symbol::Gun:
        p.moveTo(2, 16);
        p.lineTo(8, 12);
        p.lineTo(21, 4);
        p.lineTo(22, 6);
        p.lineTo(11, 13);
        p.lineTo(11, 16);
        p.lineTo(8, 16);
        p.lineTo(5, 21);
        p.lineTo(2, 20);
        p.closeSubpath();
        break;
    case Symbol::Leaf:
        p.moveTo(4, 20);
        p.cubicTo(3, 10, 10, 3, 21, 3);
        p.cubicTo(21, 14, 14, 21, 4, 20);
        p.closeSubpath();
        // The vein is a thin slit along the leaf, inside the outline and therefore blank.
        p.moveTo(6, 18.5);
        p.lineTo(17, 7);
        p.lineTo(17.8, 7.8);
        p.lineTo(6.8, 19.3);
        p.closeSubpath();
        break;
    case Symbol::Glaive: {
        // Three curved blades around a hub.
        QPainterPath blade;
        blade.moveTo(0, -2.5);
        blade.cubicTo(3, -6, 4, -9, 1, -10.5);
        blade.cubicTo(2, -7, -1, -5, -3, -3);
        blade.closeSubpath();
        // The blade is drawn once around the origin and copied at thirds of a turn, each copy
        // moved to the centre after it is rotated.
        for (const qreal angle : {0.0, 120.0, 240.0}) {
            QTransform t;
            t.translate(12, 12);
            t.rotate(angle);
            p = p.united(t.map(blade));
        }
        QPainterPath hub;
        hub.addEllipse(QPointF(12, 12), 3.4, 3.4);
        // The blades begin 2.5 from the centre and the hub has a radius of 3.4, so it covers their
        // roots and joins them into one piece. The smaller hole does not reach the blades.
        p = p.united(hub);
        QPainterPath hole;
        hole.addEllipse(QPointF(12, 12), 1.4, 1.4);
        p = p.subtracted(hole);
        break;
    }
    case Symbol::Tomb: {
        QPainterPath stone;
        stone.moveTo(5, 21);
        stone.lineTo(5, 9);
        stone.cubicTo(5, 1.5, 19, 1.5, 19, 9);
        stone.lineTo(19, 21);
        stone.closeSubpath();
        QPainterPath ground;
        ground.addRect(3, 20, 18, 2);
        QPainterPath cross;
        cross.addRect(11, 6, 2, 10);
        cross.addRect(8, 9, 8, 2);
        // The two bars of the cross are merged before they are subtracted. Otherwise their common
        // square, 2 units wide, would count as outside the cross and remain as stone in the middle
        // of the cut.
        p = stone.united(ground).subtracted(cross.simplified());
        break;
    }
    case Symbol::Hourglass:
        p.addRect(5, 2.5, 14, 2.5);
        p.addRect(5, 19, 14, 2.5);
        p.moveTo(7, 5);
        p.lineTo(17, 5);
        // The waist is 2 units wide at y 12, from x 11 to 13. The glass begins and ends exactly on
        // the edges of the two plates, at y 5 and 19, so nothing overlaps.
        p.lineTo(13, 12);
        p.lineTo(17, 19);
        p.lineTo(7, 19);
        p.lineTo(11, 12);
        p.closeSubpath();
        break;
    case Symbol::Axe:
        p.addRect(11, 3, 2.5, 19);
        p.moveTo(13, 4);
        p.cubicTo(20, 3, 22, 9, 21, 14);
        p.cubicTo(18, 11, 16, 11, 13, 12);
        p.closeSubpath();
        break;
    }
    // Set after the switch because several cases assign a whole new path to p, and that path
    // brings a fill rule of its own.
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

} // namespace

// Draws in three layers: the tile, the symbol's dark outline, then its light filling. The
// rectangle has to be more than 5 units wide and high, since the symbol gets what is left after a
// margin of 2.5 on each side. Width and height are scaled separately, so a rectangle that is not
// square stretches the symbol.
void RowIcons::draw(QPainter &painter, const QRectF &rect, const QString &label)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The remainder is taken while the hash is still unsigned, so the hue stays within 0 to 359,
    // the range fromHsv accepts; converting to int first could make it negative.
    const int hue = int(stableHash(label) % 360);
    QRadialGradient back(rect.center() - QPointF(rect.width() * 0.2, rect.height() * 0.25),
                         rect.width() * 0.9);
    // Only the hue depends on the label. Saturation and brightness are fixed, from a lighter spot
    // at the upper left to a dark edge, so the cream symbol stands out on any hue.
    back.setColorAt(0, QColor::fromHsv(hue, 150, 150));
    back.setColorAt(1, QColor::fromHsv(hue, 200, 40));
    painter.setPen(QPen(QColor(24, 16, 8), 1));
    painter.setBrush(back);
    // The half unit puts the 1 unit pen on whole pixels: for a rectangle starting at x 10 the line
    // is centred on 10.5 and fills pixel 10. The gold rim, inset by 1.5, fills pixel 11 right
    // beside it.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(QPen(QColor(214, 170, 96), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);

    // From here on coordinates are those of the symbol box. The shift has to precede the scale, or
    // the margin would be scaled too. A 53 unit wide rectangle gives (53 - 5) / 24 = 2, a 29 unit
    // one gives 1.
    painter.translate(rect.topLeft() + QPointF(2.5, 2.5));
    painter.scale((rect.width() - 5) / 24.0, (rect.height() - 5) / 24.0);
    const QPainterPath path = symbolPath(symbolFor(label));
    // The outline is drawn first and the filling over it, which hides the inner half of the stroke
    // and leaves a dark edge 1.1 box units wide, around holes as well. The pen's width scales with
    // the symbol. In reverse order the stroke would eat into thin shapes.
    painter.setPen(QPen(QColor(20, 12, 6, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // Given in box units like the path, so the shading runs from near the symbol's top to near its
    // bottom at any icon size.
    QLinearGradient ink(QPointF(0, 2), QPointF(0, 22));
    ink.setColorAt(0, QColor(255, 248, 220));
    ink.setColorAt(1, QColor(230, 196, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(path);
    // Gives the caller back its transform, pen, brush and render hints, all changed above, so
    // icons can be drawn one after another with the same painter.
    painter.restore();
}
