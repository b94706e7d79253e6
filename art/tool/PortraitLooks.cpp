/*
 * Holds the table that says how each named unit, hero or summoned creature looks, and answers
 * which row a name gets. A row carries colours, a kind of face and a set of features; nothing is
 * drawn here. lookFor first asks find for the exact name, then falls back to the generic row of
 * the race, and at last to the Humans' row, so it has an answer for unknown names too. has asks
 * only the first of these questions. The tables are constant, and the references handed out point
 * straight into them.
 */
#include "PortraitLooks.h"

#include <cstring>

namespace PortraitLooks {
namespace {

// A default QColor is invalid, which marks a hair, eye or accent colour that a row does not set.
// It is not the same as black: the wisp-like rows give {0, 0, 0} as a real garment colour, and
// only isValid() tells the two apart. In the rows below, the features are flags joined with |, and
// 0 means none, as for the airship. The order of the rows matters only if a name appears twice,
// since the search stops at the first match. Names are stored as UTF-8 and must be written exactly
// as callers ask for them, full-width brackets included.
const QColor kNone;

// clang-format off
const Look kLooks[] = {
    // name        skin             backdrop         garment          face         features
    //             hair             eyes             accent
    // The Orc's.
    {"剑圣",       {112, 150, 70},  {120, 40, 30},   {140, 30, 24},   Face::Orc,   Tusks | Topknot | Headband | Spikes,
                   kNone,           kNone,           kNone},
    {"先知",       {120, 146, 84},  {40, 60, 110},   {90, 90, 100},   Face::Orc,   Tusks | WolfEars | Beard,
                   kNone,           kNone,           kNone},
    {"牛头酋长",   {130, 92, 60},   {90, 70, 40},    {80, 50, 24},    Face::Snout, Horns | NoseRing | Spikes,
                   kNone,           kNone,           kNone},
    {"暗影猎手",   {70, 120, 150},  {60, 30, 90},    {60, 40, 80},    Face::Orc,   TrollEars | Tusks | Mohawk | WarPaint,
                   kNone,           kNone,           kNone},
    {"萨满",       {112, 150, 70},  {40, 80, 120},   {120, 70, 30},   Face::Orc,   Tusks | Hood | Beard,
                   kNone,           kNone,           kNone},
    {"巫医",       {80, 130, 140},  {50, 90, 50},    {110, 90, 40},   Face::Orc,   TrollEars | Tusks | Mohawk | WarPaint,
                   kNone,           kNone,           kNone},
    {"灵者",       {170, 200, 210}, {40, 70, 90},    {120, 150, 170}, Face::Snout, Horns | Ghostly | NoseRing,
                   kNone,           kNone,           kNone},
    {"狼骑",       {112, 150, 70},  {100, 60, 30},   {90, 60, 40},    Face::Orc,   Tusks | Topknot | WolfEars | Spikes,
                   kNone,           kNone,           kNone},
    {"克多",       {150, 140, 120}, {70, 60, 50},    {100, 70, 40},   Face::Snout, Horns,
                   kNone,           kNone,           kNone},
    {"蝙蝠",       {90, 130, 140},  {70, 30, 40},    {60, 40, 40},    Face::Orc,   TrollEars | Tusks | Wings | Headband,
                   kNone,           kNone,           kNone},
    {"猎头",       {90, 140, 130},  {30, 80, 60},    {90, 60, 30},    Face::Orc,   TrollEars | Tusks | Mohawk | WarPaint,
                   kNone,           kNone,           kNone},
    {"苦工",       {120, 150, 80},  {90, 80, 50},    {110, 90, 60},   Face::Orc,   Tusks,
                   kNone,           kNone,           kNone},

    // The Humans': fair skin, steel and blue, beards and hoods.
    {"人族",       {228, 188, 152}, {40, 64, 130},   {44, 76, 150},   Face::Human, ShortHair | Plate,
                   {120, 80, 44},   kNone,           kNone},
    {"大魔法师",   {232, 198, 170}, {40, 70, 150},   {70, 70, 170},   Face::Human, Hood | Beard | Robe,
                   {236, 234, 228}, kNone,           {230, 190, 90}},
    {"山丘之王",   {226, 170, 136}, {120, 80, 40},   {110, 110, 124}, Face::Human, Helmet | Beard | Plate,
                   {176, 84, 40},   kNone,           {226, 180, 80}},
    {"圣骑士",     {236, 200, 168}, {190, 150, 60},  {190, 194, 206}, Face::Human, ShortHair | Plate,
                   {226, 196, 110}, kNone,           {236, 196, 96}},
    {"血魔法师",   {240, 206, 176}, {150, 30, 30},   {170, 36, 28},   Face::Human, ElfEars | LongHair | Plate,
                   {236, 204, 110}, {130, 255, 120}, {236, 190, 80}},
    {"农民",       {222, 178, 140}, {110, 90, 50},   {130, 100, 60},  Face::Human, ShortHair | Robe,
                   {110, 70, 40},   kNone,           kNone},
    {"民兵",       {222, 178, 140}, {110, 90, 50},   {130, 100, 60},  Face::Human, Helmet | Robe,
                   {110, 70, 40},   kNone,           {150, 150, 160}},
    {"步兵",       {226, 186, 150}, {40, 60, 130},   {40, 70, 160},   Face::Human, Helmet | Plate,
                   kNone,           kNone,           {190, 196, 210}},
    {"骑士",       {226, 186, 150}, {30, 50, 120},   {40, 60, 150},   Face::Human, Helmet | Crest | Plate,
                   {200, 30, 30},   kNone,           {200, 206, 220}},
    {"矮人火枪手", {226, 170, 136}, {110, 80, 40},   {120, 80, 40},   Face::Human, Helmet | Beard,
                   {150, 90, 40},   kNone,           {170, 120, 60}},
    {"迫击炮小队", {226, 170, 136}, {90, 80, 60},    {120, 90, 50},   Face::Human, Helmet | Goggles | Beard,
                   {190, 120, 50},  kNone,           {150, 150, 160}},
    {"狮鹫骑士",   {226, 170, 136}, {50, 90, 150},   {60, 90, 150},   Face::Human, Helmet | Crest | Beard | Plate,
                   {210, 120, 50},  kNone,           {226, 180, 80}},
    {"牧师",       {236, 200, 170}, {170, 160, 120}, {226, 224, 212}, Face::Human, Hood | Robe,
                   kNone,           kNone,           {220, 180, 80}},
    {"女巫",       {240, 206, 180}, {140, 50, 120},  {170, 60, 140},  Face::Human, Hood | LongHair | Robe,
                   {200, 110, 50},  kNone,           kNone},
    {"魔法破坏者", {240, 210, 180}, {30, 100, 60},   {40, 130, 70},   Face::Human, ElfEars | Helmet | Crest | Plate,
                   {230, 200, 90},  kNone,           {226, 186, 80}},
    {"龙鹰骑士",   {240, 206, 176}, {170, 60, 30},   {190, 60, 40},   Face::Human, ElfEars | LongHair | Plate,
                   {236, 204, 110}, kNone,           {236, 190, 80}},

    // The Undead's: pale and green skin, skulls, hoods and glowing eyes.
    {"不死族",     {226, 220, 196}, {40, 60, 40},    {50, 40, 60},    Face::Skull, Robe,
                   kNone,           {140, 255, 110}, kNone},
    {"死亡骑士",   {186, 198, 200}, {40, 40, 64},    {54, 54, 74},    Face::Human, HornedHelm | Plate | Spikes,
                   kNone,           {140, 220, 255}, {70, 72, 90}},
    {"巫妖",       {204, 230, 240}, {30, 80, 120},   {40, 60, 110},   Face::Skull, Robe | Spikes,
                   kNone,           {120, 220, 255}, kNone},
    {"恐惧魔王",   {110, 92, 150},  {60, 20, 70},    {50, 30, 60},    Face::Human, ElfEars | DemonHorns | Wings | Fangs | Plate,
                   kNone,           {130, 255, 110}, {40, 30, 50}},
    {"地穴领主",   {130, 120, 70},  {60, 70, 30},    {80, 70, 40},    Face::Insect, Mandibles | Spikes | Plate,
                   kNone,           {200, 255, 100}, {160, 150, 90}},
    {"侍僧",       {190, 200, 186}, {40, 50, 40},    {56, 44, 66},    Face::Human, Hood | Robe,
                   kNone,           {160, 255, 120}, kNone},
    {"食尸鬼",     {150, 170, 140}, {70, 90, 50},    {90, 80, 60},    Face::Orc,   TrollEars | Fangs | Robe,
                   kNone,           {230, 255, 120}, kNone},
    {"穴居恶魔",   {96, 104, 80},   {50, 60, 40},    {70, 70, 50},    Face::Insect, Mandibles | Spikes | Plate,
                   kNone,           {255, 90, 60},   {130, 140, 100}},
    {"腐尸甲虫",   {110, 118, 64},  {60, 60, 30},    {80, 80, 40},    Face::Insect, Mandibles | Plate,
                   kNone,           {230, 255, 90},  {150, 160, 90}},
    {"石像鬼",     {124, 124, 134}, {70, 70, 90},    {90, 90, 100},   Face::Stone, Wings | DemonHorns | Robe,
                   kNone,           {255, 80, 60},   {100, 100, 110}},
    {"破坏者",     {56, 46, 70},    {30, 20, 50},    {50, 40, 70},    Face::Stone, Wings | DemonHorns | Robe,
                   kNone,           {220, 120, 255}, {60, 50, 80}},
    {"十胜石雕像", {62, 54, 82},    {40, 30, 60},    {60, 50, 80},    Face::Stone, Robe,
                   kNone,           {200, 130, 255}, kNone},
    {"不死族巫师", {200, 200, 186}, {50, 30, 60},    {60, 36, 70},    Face::Human, Hood | Robe | Spikes,
                   kNone,           {210, 120, 255}, kNone},
    {"女妖",       {200, 220, 230}, {60, 90, 110},   {150, 180, 200}, Face::Human, Hood | LongHair | Robe | Ghostly,
                   {230, 240, 250}, kNone,           kNone},
    {"憎恶",       {150, 172, 110}, {70, 90, 40},    {110, 90, 70},   Face::Orc,   Stitches | Fangs | Robe,
                   kNone,           {230, 255, 120}, kNone},

    // The Night Elves': violet skin, long ears, glowing eyes.
    {"暗夜精灵",   {150, 122, 190}, {50, 40, 100},   {70, 60, 120},   Face::Human, ElfEars | LongHair | Robe,
                   {70, 60, 150},   {230, 236, 255}, kNone},
    {"恶魔猎手",   {140, 110, 180}, {40, 70, 40},    {60, 40, 70},    Face::Human, ElfEars | LongHair | Blindfold | Tattoos | Robe,
                   {40, 30, 60},    kNone,           {120, 255, 140}},
    {"丛林守护者", {150, 120, 190}, {40, 90, 50},    {70, 110, 60},   Face::Human, ElfEars | Antlers | Beard | LongHair | Robe,
                   {84, 146, 64},   {230, 255, 200}, {130, 100, 60}},
    {"月之女祭司", {160, 130, 200}, {40, 40, 110},   {90, 90, 160},   Face::Human, ElfEars | LongHair | Crescent | Plate,
                   {226, 226, 246}, {230, 236, 255}, {160, 190, 255}},
    {"守望者",     {140, 110, 180}, {30, 50, 40},    {40, 64, 52},    Face::Human, ElfEars | Hood | FaceMask | Robe,
                   kNone,           {210, 255, 200}, {60, 40, 70}},
    {"弓箭手",     {160, 130, 200}, {70, 60, 120},   {90, 80, 130},   Face::Human, ElfEars | LongHair | Robe,
                   {80, 70, 170},   {230, 236, 255}, kNone},
    {"角鹰兽骑士", {160, 130, 200}, {60, 80, 120},   {90, 80, 130},   Face::Human, ElfEars | LongHair | Robe,
                   {60, 60, 140},   {230, 236, 255}, kNone},
    {"女猎手",     {150, 120, 190}, {40, 40, 90},    {60, 60, 110},   Face::Human, ElfEars | Helmet | Crest | Plate,
                   {120, 200, 220}, {230, 236, 255}, {150, 150, 180}},
    {"猛禽德鲁伊", {140, 110, 180}, {50, 50, 80},    {60, 60, 90},    Face::Human, ElfEars | Hood | Robe,
                   kNone,           {255, 230, 140}, kNone},
    {"利爪德鲁伊", {140, 110, 170}, {80, 60, 40},    {110, 80, 50},   Face::Human, ElfEars | Beard | LongHair | Robe,
                   {60, 80, 50},    {255, 230, 140}, kNone},
    {"树妖",       {170, 140, 180}, {60, 100, 50},   {120, 90, 60},   Face::Human, ElfEars | Antlers | LongHair | Robe,
                   {110, 160, 90},  {255, 240, 200}, {150, 110, 70}},
    {"山岭巨人",   {110, 120, 92},  {60, 80, 50},    {80, 90, 60},    Face::Stone, Beard | Robe,
                   {80, 124, 60},   {255, 230, 140}, kNone},
    {"复仇天神",   {200, 210, 240}, {60, 60, 110},   {150, 160, 210}, Face::Human, ElfEars | LongHair | Wings | Robe | Ghostly,
                   {240, 244, 255}, kNone,           {200, 210, 240}},
    {"小精灵",     {200, 240, 255}, {30, 50, 90},    {0, 0, 0},       Face::Wisp,  Ghostly,
                   kNone,           kNone,           {150, 220, 255}},

    // The Tavern's heroes and the neutral buildings' units.
    {"中立",       {150, 130, 100}, {90, 60, 40},    {110, 80, 50},   Face::Human, Hood | Robe,
                   kNone,           kNone,           kNone},
    {"炼金术士",   {120, 166, 70},  {70, 110, 40},   {120, 90, 50},   Face::Orc,   TrollEars | Goggles | Robe,
                   kNone,           kNone,           {200, 160, 60}},
    {"修补匠",     {116, 160, 66},  {90, 80, 70},    {130, 120, 110}, Face::Orc,   TrollEars | Goggles | Helmet | Plate,
                   kNone,           kNone,           {190, 150, 70}},
    {"火焰巨魔",   {210, 96, 30},   {90, 20, 10},    {120, 40, 20},   Face::Stone, Tattoos | Ghostly | Spikes,
                   kNone,           {255, 236, 120}, {255, 200, 60}},
    {"娜迦女海巫", {80, 160, 150},  {20, 70, 100},   {40, 110, 120},  Face::Human, ElfEars | LongHair | Fangs | Plate,
                   {70, 40, 130},   {255, 230, 120}, {220, 190, 90}},
    {"黑暗游侠",   {196, 196, 214}, {40, 30, 50},    {50, 40, 60},    Face::Human, ElfEars | Hood | LongHair | Robe,
                   {230, 230, 240}, {255, 70, 60},   kNone},
    {"熊猫酒仙",   {232, 226, 210}, {120, 60, 30},   {150, 70, 30},   Face::Snout, WolfEars | Beard | Headband | Robe,
                   {50, 40, 36},    kNone,           {200, 40, 30}},
    {"深渊魔王",   {150, 62, 42},   {70, 20, 20},    {80, 40, 30},    Face::Orc,   DemonHorns | Tusks | Spikes | Plate,
                   kNone,           {255, 210, 70},  {60, 40, 36}},
    {"驯兽师",     {120, 130, 96},  {60, 80, 40},    {100, 70, 40},   Face::Orc,   Tusks | Mohawk | Beard | Spikes,
                   {40, 30, 24},    kNone,           kNone},

    // What the heroes summon.
    {"人工地精",   {170, 170, 160}, {90, 70, 40},    {130, 120, 100}, Face::Orc,   TrollEars | Helmet | Plate,
                   kNone,           {255, 180, 60},  {150, 150, 140}},
    {"风暴（熊猫酒仙）", {190, 220, 240}, {40, 80, 130}, {120, 160, 200}, Face::Snout, WolfEars | Beard | Robe | Ghostly,
                   {220, 236, 250}, {200, 240, 255}, kNone},
    {"大地（熊猫酒仙）", {170, 140, 100}, {80, 70, 40}, {110, 90, 60},  Face::Snout, WolfEars | Beard | Robe,
                   {90, 70, 40},    {255, 220, 120}, kNone},
    {"毁灭守卫",   {150, 50, 40},   {60, 20, 10},    {60, 30, 20},    Face::Human, DemonHorns | Wings | Fangs | Plate,
                   kNone,           {255, 220, 60},  {50, 30, 25}},
    {"灵魂之熊",   {200, 220, 230}, {40, 70, 100},   {150, 170, 190}, Face::Snout, WolfEars | Robe | Ghostly,
                   kNone,           {200, 240, 255}, kNone},
    {"凶恶豪猪",   {140, 100, 70},  {90, 60, 30},    {110, 80, 50},   Face::Snout, WolfEars | Tusks | Spikes,
                   kNone,           {255, 120, 60},  kNone},

    // The Goblin Laboratory's.
    {"地精工兵",   {110, 160, 70},  {110, 50, 20},   {100, 80, 50},   Face::Orc,   TrollEars | Goggles | Robe,
                   kNone,           kNone,           {220, 120, 40}},
    {"地精飞艇",   {196, 168, 116}, {70, 110, 160},  {110, 80, 50},   Face::Airship, 0,
                   kNone,           kNone,           {170, 40, 30}},
    {"地精撕裂者", {150, 140, 120}, {60, 80, 40},    {110, 100, 90},  Face::Machine, Plate,
                   kNone,           {255, 200, 80},  {180, 180, 170}},

    // The camps' mercenaries, camp by camp.
    {"树魔狂战士", {90, 140, 110},  {50, 90, 40},    {100, 70, 40},   Face::Orc,   TrollEars | Tusks | Mohawk | Spikes,
                   kNone,           kNone,           kNone},
    {"树魔影子牧师", {90, 140, 120}, {60, 40, 90},   {70, 50, 100},   Face::Orc,   TrollEars | Tusks | Hood | WarPaint,
                   kNone,           {200, 140, 255}, kNone},
    {"食人鬼拳手", {170, 130, 100}, {90, 60, 40},    {110, 80, 50},   Face::Orc,   Tusks | Topknot | Spikes,
                   kNone,           kNone,           kNone},
    {"泥潭傀儡",   {120, 96, 64},   {70, 60, 40},    {120, 96, 64},   Face::Stone, Robe,
                   kNone,           {255, 200, 80},  {90, 70, 46}},
    {"豺狼野兽",   {150, 120, 80},  {100, 70, 30},   {90, 60, 30},    Face::Snout, WolfEars | Fangs | Spikes,
                   kNone,           kNone,           kNone},
    {"豺狼守望者", {140, 116, 80},  {40, 80, 50},    {60, 90, 60},    Face::Snout, WolfEars | Fangs | Robe,
                   kNone,           kNone,           {200, 180, 100}},
    {"食人鬼魔法师", {120, 130, 170}, {50, 50, 110}, {80, 60, 120},   Face::Orc,   Tusks | Topknot | Robe,
                   kNone,           {150, 200, 255}, {220, 190, 90}},
    {"豺狼首领",   {160, 130, 90},  {110, 40, 30},   {90, 70, 50},    Face::Snout, WolfEars | Fangs | Headband | Plate,
                   kNone,           kNone,           {170, 150, 120}},
    {"冰魔狂战士", {150, 190, 220}, {40, 80, 130},   {80, 110, 140},  Face::Orc,   TrollEars | Tusks | Mohawk | Spikes,
                   kNone,           {200, 240, 255}, kNone},
    {"冰魔猎手",   {150, 190, 220}, {60, 90, 110},   {90, 100, 110},  Face::Orc,   TrollEars | Tusks | Hood,
                   kNone,           {200, 240, 255}, kNone},
    {"半人马先行者", {180, 130, 90}, {130, 90, 40},  {120, 80, 40},   Face::Human, Beard | LongHair,
                   {60, 40, 24},    kNone,           kNone},
    {"鹰身女妖流氓", {200, 150, 120}, {110, 60, 40}, {120, 70, 40},   Face::Human, Wings | LongHair | Fangs,
                   {70, 40, 30},    {255, 200, 80},  {130, 80, 50}},
    {"尖毛兽医生", {150, 110, 90},  {90, 50, 40},    {110, 80, 60},   Face::Snout, Tusks | Spikes | Robe,
                   kNone,           kNone,           {200, 170, 90}},
    {"鹰身女妖巫婆", {200, 160, 190}, {60, 60, 120}, {100, 70, 130},  Face::Human, Wings | LongHair | Robe,
                   {200, 200, 220}, {180, 220, 255}, {120, 100, 150}},
    {"赛特斯之黑暗舞者", {120, 90, 130}, {40, 30, 60}, {60, 40, 70},  Face::Human, DemonHorns | ElfEars | Beard | Robe,
                   {40, 30, 40},    {200, 120, 255}, kNone},
    {"熊怪萨满",   {140, 110, 80},  {40, 80, 50},    {90, 70, 40},    Face::Snout, WolfEars | Beard | Robe,
                   {110, 80, 50},   kNone,           {120, 200, 90}},
    {"雷霆蜥蜴",   {120, 140, 150}, {60, 60, 110},   {90, 100, 110},  Face::Snout, Spikes | Plate,
                   kNone,           {160, 220, 255}, {100, 120, 140}},
    {"两栖食肉者", {90, 130, 160},  {30, 70, 90},    {70, 100, 110},  Face::Fish,  Fangs,
                   kNone,           {255, 220, 80},  kNone},
    {"淤泥投手",   {110, 120, 60},  {60, 70, 30},    {100, 110, 50},  Face::Stone, Robe,
                   kNone,           {220, 255, 100}, {150, 160, 80}},
    {"赛特斯之灵魂盗贼", {130, 100, 90}, {30, 60, 50}, {50, 60, 40},  Face::Human, DemonHorns | ElfEars | Beard | Robe,
                   {60, 40, 30},    {120, 255, 160}, kNone},
    {"蛛网怪战士", {60, 70, 80},    {30, 40, 60},    {50, 60, 70},    Face::Insect, Mandibles | Spikes | Plate,
                   kNone,           {140, 255, 140}, {90, 110, 120}},
    {"霜冻幽魂",   {170, 210, 230}, {40, 70, 110},   {110, 150, 190}, Face::Stone, Ghostly | Spikes | Robe,
                   kNone,           {200, 240, 255}, kNone},
    {"蛛网怪织网者", {90, 80, 110},  {60, 50, 90},   {70, 60, 90},    Face::Insect, Mandibles | Robe,
                   kNone,           {220, 160, 255}, {130, 120, 150}},
    {"流氓",       {220, 176, 140}, {70, 60, 50},    {80, 70, 60},    Face::Human, Hood | FaceMask | Robe,
                   kNone,           kNone,           kNone},
    {"刺客",       {210, 170, 140}, {40, 30, 40},    {40, 36, 44},    Face::Human, Hood | FaceMask | Robe,
                   kNone,           {255, 80, 60},   {120, 20, 20}},
    {"狗头人占卜者", {150, 100, 80}, {70, 50, 100},  {90, 60, 120},   Face::Snout, Hood | Fangs | Robe,
                   kNone,           {200, 160, 255}, kNone},
    {"树魔高级牧师", {90, 140, 120}, {120, 100, 40}, {150, 120, 50},  Face::Orc,   TrollEars | Tusks | WarPaint | Robe,
                   kNone,           {255, 236, 140}, {230, 200, 90}},
    {"狗头人",     {160, 110, 70},  {110, 90, 40},   {120, 90, 50},   Face::Snout, WolfEars | Fangs | Robe,
                   kNone,           kNone,           {230, 200, 110}},
    {"两栖人猎手", {110, 150, 110}, {50, 90, 60},    {100, 80, 50},   Face::Fish,  Headband,
                   kNone,           {255, 220, 80},  kNone},
    {"火焰弓箭手", {220, 200, 170}, {120, 40, 20},   {90, 40, 30},    Face::Skull, Robe,
                   kNone,           {255, 150, 40},  {255, 140, 40}},
    {"迅猛野兽",   {130, 100, 70},  {70, 50, 30},    {100, 80, 50},   Face::Snout, WolfEars | Spikes,
                   kNone,           {255, 220, 90},  kNone},
    {"穆格尔猎人", {80, 110, 140},  {20, 50, 80},    {50, 70, 90},    Face::Fish,  Spikes | Plate,
                   kNone,           {255, 120, 80},  {120, 140, 160}},
    {"马库拉甲鱼", {180, 70, 50},   {30, 70, 90},    {150, 60, 40},   Face::Insect, Mandibles | Spikes,
                   kNone,           {255, 230, 150}, {200, 90, 60}},
    {"马库拉先知", {70, 120, 170},  {20, 60, 100},   {60, 100, 150},  Face::Insect, Mandibles | Robe,
                   kNone,           {180, 240, 255}, {100, 160, 200}},
    {"大海龟",     {120, 150, 90},  {30, 80, 100},   {80, 100, 60},   Face::Stone, Plate,
                   kNone,           {255, 230, 120}, {90, 110, 60}},
    {"阿卡那瑟德刺人", {120, 110, 80}, {70, 80, 100}, {90, 80, 60},   Face::Insect, Mandibles | Spikes,
                   kNone,           {255, 120, 80},  {160, 140, 100}},
    {"龙卵盗贼",   {70, 110, 170},  {30, 50, 100},   {60, 80, 140},   Face::Snout, DemonHorns | Fangs | Plate,
                   kNone,           {255, 230, 120}, {160, 170, 200}},
    {"玛格娜托战士", {130, 140, 160}, {60, 90, 120}, {100, 100, 120},  Face::Snout, Tusks | Beard | Spikes,
                   {120, 110, 100}, kNone,           kNone},
    {"北极熊怪萨满", {230, 230, 236}, {60, 100, 140}, {110, 130, 160}, Face::Snout, WolfEars | Robe,
                   kNone,           {120, 200, 255}, kNone},
    {"狂暴野兽",   {150, 70, 60},   {60, 90, 30},    {100, 50, 40},   Face::Snout, DemonHorns | Fangs | Spikes,
                   kNone,           {160, 255, 80},  kNone},
    {"达拉内尔信徒", {120, 100, 150}, {60, 50, 100}, {90, 70, 130},   Face::Human, Hood | Beard | Robe,
                   {60, 50, 70},    {200, 180, 255}, kNone},
    {"虚无行者",   {200, 150, 255}, {30, 10, 50},    {0, 0, 0},       Face::Wisp,  Ghostly,
                   kNone,           kNone,           {150, 80, 230}},
    {"达拉内尔暗黑屠杀者", {110, 90, 140}, {40, 20, 50}, {50, 40, 60}, Face::Human, Hood | FaceMask | Robe,
                   kNone,           {255, 80, 200},  {80, 40, 90}},
};
// clang-format on

// A name without a look of its own wears its race's.
const struct
{
    // Compared letter by letter with the id that callers pass, so case counts: "nightelf" matches,
    // "NightElf" does not. A new race needs a row here and a generic look in kLooks; until it has
    // one, its unnamed units wear the Humans' look.
    const char *raceId;
    // Must be the name of a row in kLooks, spelled the same way, because lookFor dereferences the
    // search result without testing it. Renaming such a row means changing it here too. The Orc's
    // entry borrows the row of a real unit, 苦工, so changing that unit's colours also changes every
    // Orc name without a look. The other four point to rows made for the race as a whole.
    const char *look;
} kRaceLooks[] = {{"orc", "苦工"},
                  {"human", "人族"},
                  {"undead", "不死族"},
                  {"nightelf", "暗夜精灵"},
                  {"neutral", "中立"}};

// Searches the table from the top and returns the address of the matching row, or null when there
// is none. The pointer leads into a constant array that lives as long as the program, so callers
// neither free it nor need to copy the row.
const Look *find(const QString &name)
{
    // The loop takes its length from the array, so a new row is found without any change here. It
    // has to bind by reference: the address returned must be that of the table's row, not of a
    // copy that ends with the loop step.
    for (const Look &look : kLooks) {
        // Only the complete name matches. 狗头人占卜者 stands above 狗头人 in the table, yet asking for the
        // shorter name passes it by and finds its own row. Nothing is trimmed, so a stray space is
        // enough to miss. The text must be decoded as UTF-8 because the table keeps plain char
        // strings while the caller's name is a QString.
        if (name == QString::fromUtf8(look.name))
            return &look;
    }
    // A miss is an ordinary result, not an error: has turns it into false, and lookFor goes on to
    // the race's generic look.
    return nullptr;
}

} // namespace

// Picks a look in three steps, from the most specific to the most general, and returns a reference
// in every case, so callers have no null to handle. That holds as long as the fallback names stay
// in kLooks. raceId must be a valid string whenever the name has no row, since it is then compared
// as text.
const Look &lookFor(const QString &name, const char *raceId)
{
    // The name wins over the race: 剑圣 asked for with "human" still gets its green Orc skin and
    // tusks. The race is therefore never checked against a name that is in the table, and units of
    // different races that share a name would share one look.
    if (const Look *look = find(name))
        return *look;
    // Reached only by names without a row. An unlisted name with "undead", for example, passes
    // "orc" and "human", matches the third entry and gets the 不死族 row, a skull in a robe with
    // green eyes.
    for (const auto &race : kRaceLooks) {
        // strcmp compares the characters; a plain == would compare the two addresses and could
        // fail for equal ids. Neither side may be null.
        if (std::strcmp(race.raceId, raceId) == 0)
            return *find(QString::fromUtf8(race.look));
    }
    // A race this table does not know yet wears the Humans' generic look.
    return *find(QStringLiteral("人族"));
}

// Tells whether a name has a row of its own, without the fallbacks of lookFor. The difference
// matters to a caller that would rather show something else than a generic face: for an unlisted
// name this is false although lookFor would still return a look. The generic names themselves,
// such as 人族 or 中立, are rows like any other and give true.
bool has(const QString &name)
{
    // This walks the same table that lookFor walks again afterwards. Both go through find, so a
    // name reported here is sure to get its own row there.
    return find(name) != nullptr;
}

} // namespace PortraitLooks
