/*
 * Paints the still backgrounds of the main menu, the 网格 screen, the Orc's race menu and the help
 * page. Each picture starts as an empty canvas and is built from the far layers to the near ones,
 * because later strokes cover earlier ones. The painter is then ended, and a vignette and grain go
 * over the finished image. Beds and captions take their places from ScreenLayout, so they follow a
 * button that is moved there, while the buttons themselves are not drawn. The pictures share no
 * state and can be painted in any order.
 */
#include "Menus.h"

#include "Buttons.h"
#include "Noise.h"
#include "Paint.h"
#include "Scenery.h"
#include "ScreenLayout.h"

#include "Race.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

void bronzeRule(QPainter &p, qreal x1, qreal x2, qreal y)
{
    // The gradient spans 4 pixels but the bar only 3, so its edges start an eighth of the way into
    // each colour. Both points have x 0, which makes the shading purely vertical whatever x1 and
    // x2 are.
    QLinearGradient rule(QPointF(0, y - 2), QPointF(0, y + 2));
    rule.setColorAt(0, QColor(240, 196, 110));
    rule.setColorAt(1, QColor(90, 56, 22));
    p.fillRect(QRectF(x1, y - 1.5, x2 - x1, 3), rule);
}

// The dark bed behind a pair of small square buttons.
void smallButtonBed(QPainter &p, const QRect &first, const QRect &last)
{
    // The union also covers the gap between the two buttons. Passing the same rectangle twice
    // gives a bed for a single button, as the help page does.
    const QRectF bed = QRectF(first.united(last)).adjusted(-6, -5, 6, 5);
    Paint::panel(p, bed, QColor(14, 10, 8, 200), QColor(170, 120, 56, 220), 5);
}

// The night-blue stone of the small menus (help, 网格), its grain by seed.
void stoneBackdrop(QPainter &p, const QSize &size, int seed)
{
    // Both layers cover the whole picture, so this has to run before anything else is painted.
    const QRectF all(QPointF(0, 0), size);
    Scenery::sky(p, all, QColor(16, 20, 34), QColor(26, 34, 54), QColor(14, 16, 26));
    Paint::stone(p, all, QColor(26, 30, 44), seed);
}

// A small menu's bronze title plate, its two characters spaced wide.
void titlePlate(QPainter &p, const QRectF &plate, const QString &title)
{
    Paint::panel(p, plate, QColor(60, 38, 18, 240), QColor(220, 170, 90), 8);
    QFont titleFont = Paint::serif(26, true);
    // Absolute spacing is added after each character, the last one too, which would pull the
    // visible text to the left. Moving the left edge of the text area in by 10 below shifts its
    // centre 5 to the right and balances that.
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    Paint::goldText(p, plate.adjusted(10, 0, 0, -2), Qt::AlignCenter, title, titleFont,
                    QColor(255, 230, 150), QColor(190, 120, 40), 1.5);
}

} // namespace

QImage Menus::mainBackground()
{
    QImage image = Paint::canvas(517, 384);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The sky ends at 300 and the stone ledge further down starts at 292, so the two overlap by 8
    // and leave no bare strip of the transparent canvas between them.
    Scenery::sky(p, QRectF(0, 0, 517, 300), QColor(12, 14, 34), QColor(62, 34, 64),
                 QColor(210, 96, 36));
    Scenery::glow(p, QPointF(300, 236), 200, QColor(255, 140, 60, 110));
    // Faint stars in the high sky.
    Noise stars(17);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(stars.range(0, 517), stars.range(0, 150));
        p.setPen(Qt::NoPen);
        // Stars fade towards the horizon. The divisor 170 is larger than the lowest star's 150, so
        // the factor stays above zero: a star of strength 200 keeps 200 at the top but only about
        // 23 at y 150.
        p.setBrush(QColor(230, 230, 255, int(stars.range(40, 200) * (1 - c.y() / 170))));
        p.drawEllipse(c, 0.7, 0.7);
    }
    // A pale moon high on the left, with a faint halo.
    Scenery::glow(p, QPointF(84, 62), 46, QColor(200, 210, 255, 60));
    p.setBrush(QColor(230, 232, 240));
    p.drawEllipse(QPointF(84, 62), 17, 17);
    // A smaller translucent disc, set 8 right and 6 up, dims the moon's upper right and leaves a
    // bright crescent at the lower left.
    p.setBrush(QColor(30, 26, 50, 160));
    p.drawEllipse(QPointF(92, 56), 15, 15);

    Scenery::ridge(p, 517, 200, 56, 300, QColor(58, 40, 70), QColor(90, 48, 50), 11, 18);
    Scenery::ridge(p, 517, 240, 44, 300, QColor(34, 22, 34), QColor(50, 28, 30), 12, 12);
    // A fortress on the left hill and a few huts.
    Scenery::tower(p, QRectF(22, 138, 38, 110), QColor(24, 16, 22));
    Scenery::tower(p, QRectF(64, 162, 26, 86), QColor(28, 18, 24));
    Scenery::hut(p, QPointF(120, 250), 30, QColor(36, 22, 22));
    Scenery::hut(p, QPointF(430, 252), 26, QColor(36, 22, 22));
    Scenery::hut(p, QPointF(474, 256), 34, QColor(30, 18, 18));
    // Painted after the towers and huts, so that this nearest ground lies over them and not behind
    // them.
    Scenery::ridge(p, 517, 276, 20, 300, QColor(22, 14, 16), QColor(14, 10, 10), 13, 9);
    Scenery::sparks(p, QRectF(0, 150, 517, 140), 40, 14);

    // The title band across the lower middle.
    const QRectF band(0, 222, 517, 58);
    // Darkest in the middle, where the title's letters stand; the scene shows through more towards
    // both edges.
    QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
    bandFill.setColorAt(0, QColor(8, 6, 10, 120));
    bandFill.setColorAt(0.5, QColor(8, 6, 10, 200));
    bandFill.setColorAt(1, QColor(8, 6, 10, 120));
    p.fillRect(band, bandFill);
    bronzeRule(p, 0, 517, band.top());
    bronzeRule(p, 0, 517, band.bottom());
    QFont title = Paint::serif(38, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // The flourish below starts at a fixed 196 and is not measured from this text, so a longer
    // title or a larger font means moving the rule and its diamond as well.
    Paint::goldText(p, QRectF(22, band.top(), 300, band.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Varnok"), title, QColor(255, 226, 150), QColor(180, 110, 36),
                    2.0);

    // A fading gold rule with a diamond runs on from the title, and ends
    // before the neutral buildings' plate.
    const qreal flourishEnd = ScreenLayout::kNeutralButton.left() - 14;
    QLinearGradient flourish(QPointF(196, 0), QPointF(flourishEnd, 0));
    flourish.setColorAt(0, QColor(230, 180, 90, 220));
    flourish.setColorAt(1, QColor(230, 180, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flourish);
    p.drawRect(QRectF(196, band.center().y() + 8, flourishEnd - 196, 1.5));
    // The diamond is centred on the rule: the rule runs from 8 to 9.5 below the band's centre, so
    // its middle is 8.75, halfway between the diamond's tips at 3.5 and 14. It comes after the
    // rule to cover its blunt start.
    QPainterPath diamond;
    diamond.moveTo(196, band.center().y() + 3.5);
    diamond.lineTo(201.5, band.center().y() + 8.75);
    diamond.lineTo(196, band.center().y() + 14);
    diamond.lineTo(190.5, band.center().y() + 8.75);
    diamond.closeSubpath();
    p.setBrush(QColor(240, 196, 110));
    p.drawPath(diamond);

    // The stone ledge that carries the race plates.
    Paint::stone(p, QRectF(0, 292, 517, 92), QColor(46, 40, 36), 15);
    bronzeRule(p, 0, 517, 292);
    for (const QRect &r : ScreenLayout::kRaceButtons)
        Paint::panel(p, QRectF(r).adjusted(-5, -5, 5, 5), QColor(10, 8, 6, 140),
                     QColor(140, 100, 50, 150), 8);

    // The neutral buildings' and the grid's plates sit in the band, each on
    // a bed of its own.
    for (const QRect &r : {ScreenLayout::kNeutralButton, ScreenLayout::kGridButton})
        Paint::panel(p, QRectF(r).adjusted(-5, -3, 5, 1), QColor(10, 8, 6, 150),
                     QColor(140, 100, 50, 150), 8);

    Paint::emblem(p, QRectF(372, 42, 140, 110));
    smallButtonBed(p, ScreenLayout::kMainHelp, ScreenLayout::kMainClose);
    p.end();
    // These two work on the image itself, so the painter has to be ended first. Grain comes last
    // so that the darkened corners get it at full strength too.
    Paint::vignette(image, 0.35);
    Paint::grain(image, 4, 16);
    return image;
}

QImage Menus::gridBackground()
{
    QImage image = Paint::canvas(360, 316);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    stoneBackdrop(p, QSize(360, 316), 37);

    // Title plate "网格", and beside it the card's grid with its keys.
    titlePlate(p, QRectF(24, 14, 122, 46), QStringLiteral("网格"));
    const char *keys[3] = {"QWER", "ASDF", "ZXCV"};
    const QFont keyFont = Paint::sans(11, true);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Keys are 24 x 16 on a pitch of 27 x 18, which leaves gaps of 3 and 2. The last one,
            // V, spans 307 to 331 across and 46 to 62 down, ending just where the sentence below
            // begins.
            const QRectF key(226 + column * 27, 10 + row * 18, 24, 16);
            Paint::panel(p, key, QColor(40, 30, 22, 230), QColor(200, 150, 80, 200), 3);
            p.setFont(keyFont);
            p.setPen(QColor(255, 226, 150));
            p.drawText(key, Qt::AlignCenter, QString(QLatin1Char(keys[row][column])));
        }
    }
    Paint::outlinedText(p, QRectF(24, 62, 320, 18), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("每个按钮改用它在命令卡上的位置对应的键"),
                        Paint::sans(12, false), QColor(232, 236, 250), QColor(0, 0, 20, 170), 1.0);

    // A bed for every choice, and what it does beside it.
    const QStringList what = {QStringLiteral("QWER ASDF ZXCV"), QStringLiteral("AZER QSDF WXCV"),
                              QStringLiteral("QWER ASDF YXCV"), QStringLiteral("游戏原来的字母"),
                              QStringLiteral("回到上一次之前"), QStringLiteral("什么都不改")};
    // The texts are matched to the choices by index, so their order has to follow kGridChoices,
    // and at() needs all six to be there. The first three are key layouts and are set smaller and
    // bold; the rest are plain sentences.
    for (int i = 0; i < 6; ++i) {
        const QRectF choice(ScreenLayout::kGridChoices[i]);
        Paint::panel(p, choice.adjusted(-4, -3, 4, 3), QColor(10, 8, 6, 150),
                     QColor(140, 100, 50, 150), 6);
        Paint::outlinedText(p, QRectF(choice.right() + 12, choice.top(), 118, choice.height()),
                            Qt::AlignLeft | Qt::AlignVCenter, what.at(i),
                            Paint::sans(i < 3 ? 11 : 12, i < 3), QColor(226, 232, 248),
                            QColor(0, 0, 20, 170), 1.0);
    }
    // 取消 stands apart from the choices.
    bronzeRule(p, 24, 336, ScreenLayout::kGridChoices[5].top() - 11);
    p.end();
    Paint::vignette(image, 0.25);
    Paint::grain(image, 3, 32);
    return image;
}

// Picks the captions by the kind of the race's commands table: an Items table there marks the
// neutral buildings' menu, and any other kind gets the wording for a playable race. The table is
// read without a check, so race.commands must be set. The order is that of kCategoryButtons.
QStringList Menus::descriptions(const Race &race)
{
    if (race.commands->kind == CategoryKind::Items) {
        return {QStringLiteral("各族商店与地精商店的物品"),
                QStringLiteral("酒馆英雄的技能学习,使用"), QStringLiteral("酒馆,实验室,营地的雇佣"),
                QStringLiteral("召唤物及雇佣兵的技能,魔法")};
    }
    return {QStringLiteral("所有单位及英雄的动作命令"), QStringLiteral("英雄的各类技能学习,使用"),
            QStringLiteral("建筑的各项生产能力,兵种,升级"),
            QStringLiteral("各单位兵种的技能,魔法")};
}

// Call this after the scene is painted, since it draws straight over what is there and a
// translucent fill lets the scene through. The caller keeps ownership of the painter and ends it.
void Menus::categoryPanel(QPainter &p, const QColor &fill, const QColor &rim, const QColor &glow,
                          const QStringList &descriptions)
{
    // The left panel with the four buttons and their descriptions.
    Paint::panel(p, QRectF(26, 20, 226, 344), fill, rim, 14);
    for (int i = 0; i < 4; ++i) {
        // Captions are centred on the panel, not on the button: 30 to 248 leaves 4 on each side of
        // the panel's 26 to 252. Each needs 23 below its button, 5 of gap and 18 of text. value()
        // gives an empty caption if the list is short.
        const QRectF button(ScreenLayout::kCategoryButtons[i]);
        Scenery::glow(p, button.center(), 64, glow);
        Paint::outlinedText(p, QRectF(30, button.bottom() + 5, 218, 18), Qt::AlignCenter,
                            descriptions.value(i), Paint::sans(13, false), QColor(242, 226, 186),
                            QColor(0, 0, 0, 160), 1.0);
    }
    // The small box behind the back button.
    Paint::panel(p, QRectF(ScreenLayout::kBack).adjusted(-12, -10, 12, 10), fill, rim, 10);
}

QImage Menus::categoryBackground()
{
    QImage image = Paint::canvas(602, 403);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The button panel will cover x 26 to 252, so the camp and its sparks are kept to the right of
    // that, from 260 on.
    Scenery::sky(p, QRectF(0, 0, 602, 330), QColor(26, 10, 10), QColor(110, 30, 20),
                 QColor(230, 120, 40));
    Scenery::glow(p, QPointF(420, 270), 220, QColor(255, 160, 60, 110));
    Scenery::ridge(p, 602, 236, 60, 403, QColor(70, 30, 26), QColor(50, 22, 18), 21, 20);
    Scenery::ridge(p, 602, 290, 40, 403, QColor(40, 18, 14), QColor(24, 12, 10), 22, 12);
    // A war camp on the right: towers, huts and banners.
    Scenery::tower(p, QRectF(300, 180, 34, 120), QColor(30, 14, 12));
    Scenery::tower(p, QRectF(548, 168, 40, 140), QColor(30, 14, 12));
    Scenery::hut(p, QPointF(380, 306), 42, QColor(64, 30, 20));
    Scenery::hut(p, QPointF(450, 300), 30, QColor(58, 27, 18));
    Scenery::hut(p, QPointF(500, 312), 48, QColor(54, 24, 16));
    for (const qreal x : {352.0, 420.0, 536.0}) {
        p.setBrush(QColor(24, 10, 8));
        p.drawRect(QRectF(x, 250, 2.5, 60));
        // The flag hangs from the pole's right edge: for x 352 the pole ends at 354.5 and the
        // flag's tip is at 372.
        QPainterPath flag;
        flag.moveTo(x + 2.5, 252);
        flag.lineTo(x + 20, 258);
        flag.lineTo(x + 2.5, 266);
        flag.closeSubpath();
        p.setBrush(QColor(150, 24, 16));
        p.drawPath(flag);
    }
    Scenery::ridge(p, 602, 330, 18, 403, QColor(22, 10, 8), QColor(12, 6, 4), 23, 8);
    Scenery::sparks(p, QRectF(260, 160, 342, 200), 50, 24);

    Paint::emblem(p, QRectF(440, 14, 150, 118));

    categoryPanel(p, QColor(10, 8, 12, 170), QColor(190, 140, 70, 220), QColor(255, 170, 70, 40),
                  descriptions(Races::orc()));
    p.end();
    Paint::vignette(image, 0.3);
    Paint::grain(image, 4, 25);
    return image;
}

QImage Menus::helpBackground()
{
    QImage image = Paint::canvas(400, 444);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    stoneBackdrop(p, QSize(400, 444), 31);
    Paint::emblem(p, QRectF(8, 15, 150, 72));

    // Title plate "帮助" at the upper right, clear of the close button.
    titlePlate(p, QRectF(232, 26, 122, 46), QStringLiteral("帮助"));
    // The page has one small button, so it is both first and last.
    smallButtonBed(p, ScreenLayout::kHelpClose, ScreenLayout::kHelpClose);

    // The blue panel that holds the notes.
    const QRectF notes(10, 92, 380, 342);
    Paint::panel(p, notes, QColor(30, 60, 120, 150), QColor(150, 180, 230, 200), 12);
    const QStringList lines = {
        QStringLiteral("[1] 拷贝编辑器到魔兽的目录下运行方可有效."),
        QStringLiteral("1.30 起写到 文档\\Warcraft III\\CustomKeyBindings 里."),
        QStringLiteral("[2] 启动游戏后在选项中游戏性的自定义快捷键打勾."),
        QStringLiteral("更新的版本在选项的快捷键页选“自定义”."),
        QStringLiteral("[3] Varnok 版权所有, 免费软件, 欢迎与朋友分享.")};
    // The notes share the room above the boxes; a line without a number
    // goes on the note above it, under its text.
    const QFont noteFont = Paint::sans(13, false);
    // The notes start at 104 and the boxes at 202. Five lines get a step of 94 / 5 = 18.8, so the
    // last begins at 179.2 and its 22 high row ends at 201.2, just above the boxes. Three lines or
    // fewer keep the full step of 28.
    const qreal step = std::min(28.0, 94.0 / lines.size());
    // Measured in the font the notes are drawn with, so that a continued line starts under the
    // text and not under the bracket; another font moves it along.
    const qreal indent = QFontMetricsF(noteFont).horizontalAdvance(QStringLiteral("[1] "));
    for (int i = 0; i < lines.size(); ++i) {
        const qreal x = lines[i].startsWith(QLatin1Char('[')) ? 22 : 22 + indent;
        // The width shrinks as x grows, which keeps the right edge at 382 for indented lines too.
        Paint::outlinedText(p, QRectF(x, 104 + i * step, 382 - x, 22),
                            Qt::AlignLeft | Qt::AlignVCenter, lines[i], noteFont,
                            QColor(240, 244, 255), QColor(0, 0, 20, 170), 1.0);
    }

    struct Box
    {
        QString title;
        QStringList lines;
    };
    const Box boxes[2] = {
        {QStringLiteral("写出的文件"),
         {QStringLiteral("CustomKeys.txt  游戏读取的快捷键"),
          QStringLiteral("已有的 CustomKeys.txt 只改本程序的行, 其余保留"),
          QStringLiteral("游戏里按钮提示 (Tip=) 的字母跟着改成你的键"),
          QStringLiteral("mlchange.dat 等  保存你的选择"),
          QStringLiteral("按过确定或选过网格后, 关闭主菜单时写出 CustomKeys.txt")}},
        {QStringLiteral("使用方法"),
         {QStringLiteral("主菜单选种族或中立(酒馆、营地、物品), 再选类别"),
          QStringLiteral("每格键入一个英文字母, 光标自动跳格"),
          QStringLiteral("确定保存, 恢复默认还原; 网格一键按位置排键, 可撤销"),
          QStringLiteral("网格按你的按钮位置, 挪开重叠的按钮, 升级键按学技能卡"),
          QStringLiteral("红框: 与同卡按钮同键; 鼠标停留可看游戏提示和详情")}},
    };
    // Each box as tall as its lines, the second below the first.
    constexpr qreal lineStep = 16;
    qreal top = 202;
    for (int b = 0; b < 2; ++b) {
        // The 34 is 30 for the title, where the lines begin, and 4 below the last line. Five lines
        // give 34 + 5 * 16 = 114, so the first box ends at 316 and the next starts at 322. Each
        // added line pushes everything below it down by 16.
        const QRectF frame(22, top, 356, 34 + boxes[b].lines.size() * lineStep);
        top = frame.bottom() + 6;
        Paint::panel(p, frame, QColor(8, 16, 40, 150), QColor(220, 180, 100, 220), 6);
        Paint::goldText(p, QRectF(frame.left() + 12, frame.top() + 6, 200, 22),
                        Qt::AlignLeft | Qt::AlignVCenter, boxes[b].title, Paint::serif(15, true),
                        QColor(255, 226, 140), QColor(200, 140, 50), 0);
        for (int i = 0; i < boxes[b].lines.size(); ++i) {
            p.setFont(Paint::sans(12, false));
            p.setPen(QColor(226, 232, 248));
            p.drawText(QRectF(frame.left() + 14, frame.top() + 30 + i * lineStep, 336, lineStep),
                       Qt::AlignLeft | Qt::AlignVCenter, boxes[b].lines[i]);
        }
    }
    p.end();
    Paint::vignette(image, 0.25);
    Paint::grain(image, 3, 32);
    return image;
}
