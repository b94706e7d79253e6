// The race menus of the Humans, the Undead, the Night Elves and the neutral
// buildings: the Orc's panel of buttons in front of each one's own scene
// and colours, with its name on a banner under the emblem.

#include "Menus.h"

#include "Landmarks.h"
#include "Paint.h"
#include "Scenery.h"

#include "Race.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace {

constexpr qreal kWidth = 602;
constexpr qreal kHeight = 403;

// A castle of pale stone with blue roofs in a golden dawn.
void humanScene(QPainter &p)
{
    Scenery::sky(p, QRectF(0, 0, kWidth, 330), QColor(10, 20, 54), QColor(44, 74, 150),
                 QColor(236, 190, 100));
    Scenery::glow(p, QPointF(430, 286), 230, QColor(255, 210, 120, 120));
    Scenery::ridge(p, kWidth, 250, 56, kHeight, QColor(56, 76, 130), QColor(34, 48, 90), 41, 22);
    const QColor stone(40, 50, 84);
    const QColor roof(26, 50, 130);
    const QColor light(255, 214, 120);
    Landmarks::castle(p, QPointF(420, 300), 190, 150, stone, roof, light);
    Landmarks::roundTower(p, QPointF(300, 304), 26, 126, stone.darker(110), roof, light);
    Landmarks::roundTower(p, QPointF(570, 304), 30, 150, stone.darker(110), roof, light);
    // Gold and blue banners along the road up to the gate.
    for (const qreal x : {340.0, 372.0, 468.0, 500.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 22, 40));
        p.drawRect(QRectF(x, 270, 2.5, 44));
        QPainterPath flag;
        flag.moveTo(x + 2.5, 272);
        flag.lineTo(x + 14, 272);
        flag.lineTo(x + 14, 292);
        flag.lineTo(x + 8.25, 287);
        flag.lineTo(x + 2.5, 292);
        flag.closeSubpath();
        p.setBrush(QColor(40, 70, 170));
        p.drawPath(flag);
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(x + 2.5, 272, 11.5, 3));
    }
    Scenery::ridge(p, kWidth, 318, 20, kHeight, QColor(22, 30, 56), QColor(10, 14, 30), 42, 10);
    Scenery::motes(p, QRectF(260, 150, 342, 200), 40, 43, QColor(255, 226, 140));
}

// Ziggurats and bone spires of a necropolis under a violet sky, lit green.
void undeadScene(QPainter &p)
{
    Scenery::sky(p, QRectF(0, 0, kWidth, 330), QColor(12, 6, 22), QColor(60, 26, 84),
                 QColor(96, 190, 96));
    Scenery::glow(p, QPointF(430, 270), 200, QColor(150, 255, 130, 110));
    Scenery::ridge(p, kWidth, 262, 40, kHeight, QColor(40, 26, 54), QColor(24, 16, 32), 51, 18);
    const QColor bone(22, 14, 30);
    const QColor light(160, 255, 140, 220);
    Landmarks::spire(p, QPointF(300, 316), 30, 150, bone);
    Landmarks::spire(p, QPointF(566, 316), 36, 176, bone);
    Landmarks::ziggurat(p, QPointF(430, 312), 150, 130, QColor(30, 20, 40), light);
    Landmarks::ziggurat(p, QPointF(344, 316), 70, 64, QColor(26, 18, 36), light);
    Landmarks::ziggurat(p, QPointF(516, 318), 66, 60, QColor(26, 18, 36), light);
    Landmarks::deadTree(p, QPointF(270, 322), 76, QColor(16, 10, 22), 52);
    for (const qreal x : {366.0, 388.0, 474.0, 494.0, 546.0})
        Landmarks::grave(p, QPointF(x, 326), 14, QColor(20, 14, 26));
    Scenery::ridge(p, kWidth, 326, 14, kHeight, QColor(16, 10, 22), QColor(8, 6, 12), 53, 9);
    Scenery::motes(p, QRectF(260, 150, 342, 200), 50, 54, QColor(150, 255, 130));
}

// Ancient trees of a violet forest under a full moon, wisps among them.
void nightElfScene(QPainter &p)
{
    Scenery::sky(p, QRectF(0, 0, kWidth, 330), QColor(6, 6, 26), QColor(60, 40, 116),
                 QColor(170, 136, 214));
    Landmarks::moon(p, QPointF(350, 70), 26, QColor(236, 236, 255), QColor(0, 0, 0, 0));
    Scenery::ridge(p, kWidth, 266, 36, kHeight, QColor(74, 56, 130), QColor(40, 30, 80), 61, 22);
    const QColor trunk(18, 12, 38);
    const QColor leaves(30, 22, 70);
    Landmarks::ancientTree(p, QPointF(440, 320), 130, 150, QColor(34, 24, 66), QColor(48, 36, 98),
                           64);
    Landmarks::ancientTree(p, QPointF(300, 322), 110, 180, trunk, leaves, 62);
    Landmarks::ancientTree(p, QPointF(568, 324), 120, 200, trunk, leaves, 63);
    // A moon well glowing between the roots.
    Scenery::glow(p, QPointF(380, 318), 44, QColor(120, 200, 255, 160));
    p.setBrush(QColor(22, 16, 44));
    p.drawEllipse(QPointF(380, 320), 24, 6.5);
    p.setBrush(QColor(150, 220, 255));
    p.drawEllipse(QPointF(380, 319), 18, 3.6);
    Scenery::ridge(p, kWidth, 326, 14, kHeight, QColor(18, 12, 38), QColor(8, 6, 20), 65, 9);
    Scenery::motes(p, QRectF(260, 150, 342, 200), 46, 66, QColor(140, 230, 255));
}

// A crossroads at dusk: a tavern with lit windows and a hanging sign, a
// goblin laboratory's chimney and a camp of tents, a zeppelin overhead.
void neutralScene(QPainter &p)
{
    Scenery::sky(p, QRectF(0, 0, kWidth, 330), QColor(20, 14, 30), QColor(96, 56, 60),
                 QColor(236, 150, 70));
    Scenery::glow(p, QPointF(420, 280), 210, QColor(255, 170, 80, 110));
    Scenery::ridge(p, kWidth, 250, 50, kHeight, QColor(84, 56, 52), QColor(50, 34, 34), 71, 20);
    const QColor dark(30, 20, 22);
    const QColor light(255, 200, 110);
    // The goblins' zeppelin: a long balloon over a small gondola.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 44));
    p.drawEllipse(QRectF(330, 70, 84, 30));
    p.setBrush(dark);
    p.drawRect(QRectF(360, 100, 24, 8));
    p.setPen(QPen(dark, 1.2));
    p.drawLine(QPointF(364, 99), QPointF(362, 104));
    p.drawLine(QPointF(380, 99), QPointF(382, 104));
    p.setPen(Qt::NoPen);
    // The laboratory: a squat tower with a smoking chimney.
    Scenery::tower(p, QRectF(540, 196, 40, 118), dark);
    p.setBrush(dark);
    p.drawRect(QRectF(566, 168, 9, 32));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(120, 110, 110, 90 - i * 18));
        p.drawEllipse(QPointF(572 + i * 7, 160 - i * 14), 7 + i * 3, 6 + i * 2);
    }
    // The tavern: a broad hall with a pitched roof and warm windows.
    QPainterPath roof;
    roof.moveTo(372, 250);
    roof.lineTo(430, 206);
    roof.lineTo(488, 250);
    roof.closeSubpath();
    p.setBrush(QColor(40, 24, 22));
    p.drawPath(roof);
    p.setBrush(dark);
    p.drawRect(QRectF(380, 248, 100, 66));
    for (const qreal x : {392.0, 418.0, 448.0}) {
        Scenery::glow(p, QPointF(x + 7, 272), 14, QColor(255, 190, 90, 120));
        p.setBrush(light);
        p.drawRect(QRectF(x, 264, 14, 14));
    }
    p.setBrush(QColor(12, 8, 8));
    p.drawRect(QRectF(464, 284, 12, 30));
    // Its sign on a bracket.
    p.setBrush(dark);
    p.drawRect(QRectF(482, 256, 18, 2));
    p.setBrush(QColor(120, 74, 30));
    p.drawRect(QRectF(488, 259, 12, 10));
    // The mercenaries' tents beside the road.
    Scenery::hut(p, QPointF(304, 312), 40, QColor(64, 36, 28));
    Scenery::hut(p, QPointF(338, 316), 28, QColor(58, 32, 24));
    Scenery::hut(p, QPointF(516, 318), 34, QColor(58, 32, 24));
    Scenery::ridge(p, kWidth, 320, 16, kHeight, QColor(30, 20, 20), QColor(14, 10, 10), 72, 9);
    Scenery::sparks(p, QRectF(280, 180, 322, 150), 30, 73);
}

struct RaceMenu
{
    const char *raceId;
    void (*scene)(QPainter &);
    QColor panelFill;
    QColor panelRim;
    QColor buttonGlow;
    QColor titleLight;
    QColor titleDark;
    QColor bannerFill;
    std::uint32_t grainSeed;
};

// clang-format off
const RaceMenu kMenus[] = {
    {"human",    humanScene,    {8, 14, 36, 180},  {214, 180, 96, 230},  {255, 214, 120, 44},
     {255, 230, 150}, {190, 130, 40},  {20, 34, 86, 225},  45},
    {"undead",   undeadScene,   {10, 14, 12, 185}, {140, 210, 120, 220}, {140, 255, 120, 40},
     {214, 255, 180}, {70, 150, 70},   {38, 20, 54, 225},  55},
    {"nightelf", nightElfScene, {14, 8, 32, 180},  {180, 160, 236, 220}, {170, 150, 255, 44},
     {240, 232, 255}, {140, 110, 210}, {30, 20, 70, 225},  67},
    {"neutral",  neutralScene,  {20, 12, 10, 180}, {220, 170, 90, 230},  {255, 190, 100, 44},
     {255, 226, 160}, {190, 120, 40},  {60, 34, 20, 225},  75},
};
// clang-format on

// The race's name on a banner under the emblem, clear of the buttons.
void titleBanner(QPainter &p, const RaceMenu &menu, const QString &name)
{
    const QRectF banner(426, 140, 168, 50);
    Paint::panel(p, banner, menu.bannerFill, menu.panelRim, 8);
    QFont font = Paint::serif(name.size() > 3 ? 30 : 34, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, name.size() > 3 ? 2 : 6);
    Paint::goldText(p, banner.adjusted(4, 0, -4, -2), Qt::AlignCenter, name, font, menu.titleLight,
                    menu.titleDark, 1.5);
}

} // namespace

QString Menus::raceMenuFile(const Race &race)
{
    // The Orc's menu keeps the name its picture always had.
    if (&race == &Races::orc())
        return QStringLiteral("category_background.jpg");
    return QString::fromLatin1(race.id) + QStringLiteral("_menu_background.jpg");
}

QImage Menus::raceMenuBackground(const Race &race)
{
    // The Orc's menu is laid out by hand; a race without a scene of its own
    // borrows it rather than going without a picture.
    const RaceMenu *menu = nullptr;
    for (const RaceMenu &candidate : kMenus) {
        if (std::strcmp(candidate.raceId, race.id) == 0)
            menu = &candidate;
    }
    if (!menu)
        return categoryBackground();

    QImage image = Paint::canvas(602, 403);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    menu->scene(p);
    Paint::emblem(p, QRectF(440, 14, 150, 118));
    titleBanner(p, *menu, QString::fromUtf8(race.name));
    categoryPanel(p, menu->panelFill, menu->panelRim, menu->buttonGlow, descriptions(race));
    p.end();
    Paint::vignette(image, 0.3);
    Paint::grain(image, 4, menu->grainSeed);
    return image;
}
