#include "WorkingFolder.h"

#include "CategoryLetters.h"
#include "ClashLetters.h"
#include "Clashes.h"
#include "CommandCards.h"
#include "CustomKeys.h"
#include "HotkeyCategory.h"
#include "Race.h"
#include "RunStart.h"
#include "SharedSections.h"

#include <QDir>
#include <QSet>
#include <QTest>

// The command cards against the category recipes: which buttons the boxes
// feed, and which letters make two buttons of one card share a key.
class TestClashes : public QObject
{
    Q_OBJECT
private slots:
    void defaultLettersClashNowhere();
    void everyBoxShowsOnACard();
    void buttonsNoBoxEdits();
    void namesOnScreen_data();
    void namesOnScreen();
    void buttonsShownApart_data();
    void buttonsShownApart();
    void neverWithNamesASectionOrOneKey();
    void clashes_data();
    void clashes();
    void clashesAcrossCategoriesReachEveryBox();
    void storedLettersAreRead();
    void mirrorsCountAsTheirOwner();
    void clashesGroupByButton();
    void learnCardClashesMarkTheLearnBoxes();
    void playersFileCountsAsTheGameReadsIt_data();
    void playersFileCountsAsTheGameReadsIt();
};

namespace {

// "commands:8=G" sets box 8 of the commands category to G; "commands:0="
// empties box 0.
LettersInEffect withEdits(const QStringList &edits)
{
    LettersInEffect letters;
    QHash<const HotkeyCategory *, QList<QByteArray>> changed;
    for (const QString &edit : edits) {
        const QString id = edit.section(QLatin1Char(':'), 0, 0);
        const int box = edit.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
        const QByteArray letter = edit.section(QLatin1Char('='), 1).toLatin1();
        const HotkeyCategory *category = Categories::byId(id.toLatin1().constData());
        if (!category)
            qFatal("no category %s", qPrintable(id));
        if (!changed.contains(category)) {
            QList<QByteArray> defaults;
            for (int b = 0; b < category->boxCount; ++b)
                defaults.append(letters.letter(*category, b));
            changed.insert(category, defaults);
        }
        changed[category][box] = letter;
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        letters.set(*it.key(), it.value());
    return letters;
}

// The button with this section and key on the card with this name.
const CardButton *buttonOn(const QString &cardName, const QString &sectionAndKey)
{
    for (const CommandCard *card : CommandCards::all()) {
        if (QString::fromUtf8(card->name) != cardName)
            continue;
        for (const CardButton &button : card->buttons) {
            if (QStringLiteral("%1 %2").arg(QString::fromLatin1(button.section),
                                            QString::fromLatin1(button.key)) == sectionAndKey)
                return &button;
        }
    }
    return nullptr;
}

// Whether the card is one of the race's.
bool onRace(const CommandCard *card, const char *race)
{
    const Race *found = Races::byId(race);
    return found && card >= found->cards.begin() && card < found->cards.end();
}

QString describe(const Clash &clash)
{
    return QStringLiteral("%1: %2 / %3 (%4)")
        .arg(QString::fromUtf8(clash.card->name), QString::fromUtf8(clash.first->name),
             QString::fromUtf8(clash.second->name), QString(QLatin1Char(clash.key)));
}

// The clashes on the race's cards, the Orc's unless another race is named.
QStringList describeAll(const QList<Clash> &clashes, const char *race = "orc")
{
    QStringList lines;
    for (const Clash &clash : clashes) {
        if (onRace(clash.card, race))
            lines.append(describe(clash));
    }
    return lines;
}

QStringList describeBox(const QList<BoxClash> &clashes, const char *race = "orc")
{
    QStringList lines;
    for (const BoxClash &clash : clashes)
        if (onRace(clash.card, race))
            lines.append(QStringLiteral("%1: %2 (%3)")
                             .arg(QString::fromUtf8(clash.card->name),
                                  QString::fromUtf8(clash.other->name),
                                  QString(QLatin1Char(clash.key))));
    return lines;
}

} // namespace

// With the game's own letters for the buttons no box edits and the design-time
// letters for the rest, no card has two buttons on one key: the card table and
// the recipes agree on which box gives which button its letter. The neutral
// buildings are the exception the game itself ships: the Goblin Merchant's
// select-hero buttons and its healing scroll on H, and the select-unit
// buttons beside the mud golem on U at the three camps that sell it.
void TestClashes::defaultLettersClashNowhere()
{
    const QList<Clash> clashes = findClashes(LettersInEffect());
    for (const Race &race : Races::all()) {
        if (&race == Races::byId("neutral"))
            continue;
        const QStringList found = describeAll(clashes, race.id);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
    const QStringList merchant{"地精商店: 选择英雄 / 医疗卷轴 (H)",
                               "地精商店: 取消选定英雄 / 医疗卷轴 (H)"};
    const QStringList camp{"雇佣兵营地: 选择单位 / 泥潭傀儡 (U)",
                           "雇佣兵营地: 取消选定单位 / 泥潭傀儡 (U)"};
    QCOMPARE(describeAll(clashes, "neutral"), merchant + camp + camp + camp);
}

// A box that feeds no button on any card would edit a letter the game never
// shows on the Orc cards.
void TestClashes::everyBoxShowsOnACard()
{
    QSet<QPair<const HotkeyCategory *, int>> shown;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons) {
            for (const BoxRef &ref : boxesOf(button))
                shown.insert({ref.category, ref.box});
        }
    }
    for (const HotkeyCategory *category : Categories::all()) {
        for (int box = 0; box < category->boxCount; ++box) {
            // A mirror shows on the cards through its owner's box.
            const BoxRef source = SharedSections::sourceOf(*category, box);
            QVERIFY2(shown.contains({source.category, source.box}),
                     qPrintable(QStringLiteral("%1 box %2 (%3) is on no card")
                                    .arg(category->id)
                                    .arg(box)
                                    .arg(QString::fromUtf8(category->entries[box].label))));
        }
    }
}

// Only these buttons keep the game's letter; a mistyped section or key in the
// card table would add one here.
void TestClashes::buttonsNoBoxEdits()
{
    QSet<QString> unedited;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons) {
            const QList<BoxRef> boxes = boxesOf(button);
            if (boxes.isEmpty())
                unedited.insert(QString::fromLatin1(button.section));
            // A button takes its letter from one category only, and its
            // boxes carry the one label the tooltips name it by.
            for (const BoxRef &ref : boxes) {
                QCOMPARE(ref.category, boxes.first().category);
                QCOMPARE(QString::fromUtf8(ref.category->entries[ref.box].label),
                         QString::fromUtf8(nameOnScreen(button)));
            }
        }
    }
    // Every lettered button has a box: the shops' items are the neutral
    // items' boxes.
    QCOMPARE(unedited, QSet<QString>());
}

// A tooltip names a button as the screens do, by its box's label; only a
// button no box edits goes by the game's name.
void TestClashes::namesOnScreen_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("bloodlust")             << "萨满祭司"        << "[Ablo] Hotkey="           << "嗜血";
    QTest::newRow("mirror image")          << "剑圣"            << "[AOmi] Hotkey="           << "分身";
    QTest::newRow("bladestorm learnt")     << "剑圣 · 学习技能" << "[AOww] Researchhotkey="   << "剑圣风暴";
    QTest::newRow("demolisher")            << "兵营"            << "[ocat] Hotkey="           << "生产战车";
    QTest::newRow("feral spirit")          << "先知"            << "[AOsf] Hotkey="           << "幽魂之狼";
    QTest::newRow("hex")                   << "暗影猎手"        << "[AOhx] Hotkey="           << "变形术";
    // The peon's gather and return, and the demolisher's attack ground, are
    // the Human's boxes: the sections every race shares.
    QTest::newRow("gather, the Human's box") << "苦工"    << "[Ahar] Hotkey="           << "采集";
    QTest::newRow("return, the Human's box") << "苦工"    << "[Ahar] Unhotkey="         << "返送资源";
    QTest::newRow("attack ground, the Human's box") << "粉碎者" << "[CmdAttackGround] Hotkey=" << "攻击地面";
    QTest::newRow("move, the Orc's box")     << "农民"    << "[CmdMove] Hotkey="        << "移动";
    QTest::newRow("an item, the neutral items' box") << "巫毒商店" << "[stwp] Hotkey="  << "回城卷轴";
    QTest::newRow("kaboom by its level")     << "人工地精" << "[Asd2] Hotkey="          << "卡布恩（2级）";
    QTest::newRow("the rogue's shadow meld, the Night Elf's box") << "流氓" << "[Ashm] Hotkey=" << "影遁";
    // clang-format on
}

void TestClashes::namesOnScreen()
{
    QFETCH(QString, card);
    QFETCH(QString, button);
    QFETCH(QString, name);
    const CardButton *found = buttonOn(card, button);
    QVERIFY(found);
    QCOMPARE(QString::fromUtf8(nameOnScreen(*found)), name);
}

void TestClashes::buttonsShownApart_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("apart");

    // clang-format off
    QTest::newRow("gather and return, one slot")
        << "苦工" << "[Ahar] Hotkey=" << "[Ahar] Unhotkey=" << true;
    QTest::newRow("return beside repair")
        << "苦工" << "[Ahar] Unhotkey=" << "[Arep] Hotkey=" << false;
    QTest::newRow("headhunter and berserker")
        << "兵营" << "[ohun] Hotkey=" << "[otbk] Hotkey=" << true;
    QTest::newRow("the berserker upgrade goes before the berserker comes")
        << "兵营" << "[Robk] Hotkey=" << "[otbk] Hotkey=" << true;
    QTest::newRow("the berserker upgrade beside the headhunter")
        << "兵营" << "[Robk] Hotkey=" << "[ohun] Hotkey=" << false;
    // clang-format on
}

void TestClashes::buttonsShownApart()
{
    QFETCH(QString, card);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, apart);
    const CardButton *a = buttonOn(card, first);
    const CardButton *b = buttonOn(card, second);
    QVERIFY(a && b);
    QCOMPARE(shownApart(*a, *b), apart);
    QCOMPARE(shownApart(*b, *a), apart);
}

// A bare section names every key of it; a section with a key names that key
// only; a section that merely begins the same names nothing.
void TestClashes::neverWithNamesASectionOrOneKey()
{
    const CardButton hotkey{"[Xsec]", "Hotkey=", "", 'A', 0, 0};
    const CardButton unhotkey{"[Xsec]", "Unhotkey=", "", 'B', 3, 2};
    const CardButton longer{"[Xsecond]", "Hotkey=", "", 'C', 1, 0};
    const CardButton bySection{"[Yone]", "Hotkey=", "", 'D', 0, 1, "[Xsec]"};
    const CardButton byKey{"[Yone]", "Hotkey=", "", 'E', 1, 1, "[Xsec] Unhotkey="};
    const CardButton byPrefix{"[Yone]", "Hotkey=", "", 'F', 2, 1, "[Xsec"};

    QVERIFY(shownApart(bySection, hotkey));
    QVERIFY(shownApart(bySection, unhotkey));
    QVERIFY(!shownApart(bySection, longer));
    QVERIFY(shownApart(byKey, unhotkey));
    QVERIFY(!shownApart(byKey, hotkey));
    QVERIFY(!shownApart(byPrefix, hotkey));
    QVERIFY(!shownApart(hotkey, unhotkey));
}

void TestClashes::clashes_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("race"); // whose cards are looked at
    QTest::addColumn<QStringList>("expected");

    // The peon's repair shows as itself and, with autocast on, as its twin.
    QTest::newRow("repair on G meets the peon's gather")
        << QStringList{"commands:8=G"} << "orc"
        << QStringList{"苦工: 采集 / 修理 (G)", "苦工: 采集 / 修理（自动施放开启） (G)"};
    QTest::newRow("a blademaster ability on M meets move on his card, not on his learn card")
        << QStringList{"heroes:0=M"} << "orc" << QStringList{"剑圣: 移动 / 疾步风 (M)"};
    QTest::newRow("one letter on two heroes' learn cards")
        << QStringList{"heroes:17=X"} << "orc" << QStringList{};
    // The learn box and the cast box of one skill are on different cards.
    QTest::newRow("a learn letter meets the learn card only")
        << QStringList{"heroes:16=R"} << "orc" << QStringList{"剑圣 · 学习技能: 疾步风 / 镜像 (R)"};
    QTest::newRow("a cast letter meets the hero's card only")
        << QStringList{"heroes:0=R"} << "orc" << QStringList{"剑圣: 疾步风 / 镜像 (R)"};
    QTest::newRow("headhunter and berserker replace each other")
        << QStringList{"buildings:16=Q"} << "orc" << QStringList{};
    QTest::newRow("repair on E meets the peon's return")
        << QStringList{"commands:8=E"} << "orc"
        << QStringList{"苦工: 返送资源 / 修理 (E)", "苦工: 返送资源 / 修理（自动施放开启） (E)"};
    QTest::newRow("build on E meets the peon's return")
        << QStringList{"commands:7=E"} << "orc" << QStringList{"苦工: 返送资源 / 建造建筑物 (E)"};
    QTest::newRow("move on E meets the peon's return and every E ability")
        << QStringList{"commands:0=E"} << "orc"
        << QStringList{"苦工: 移动 / 返送资源 (E)", "先知: 移动 / 地震 (E)",
                       "暗影猎手: 移动 / 医疗波 (E)", "掠夺者: 移动 / 诱捕 (E)",
                       "巨魔巫医: 移动 / 治疗守卫 (E)"};
    QTest::newRow("the berserker upgrade on T meets the headhunter, not the berserker")
        << QStringList{"buildings:20=T"} << "orc"
        << QStringList{"兵营: 巨魔猎头者 / 狂暴愤怒升级 (T)"};
    QTest::newRow("the headhunter on E meets the upgrade, the berserker does not")
        << QStringList{"buildings:16=E"} << "orc"
        << QStringList{"兵营: 巨魔猎头者 / 狂暴愤怒升级 (E)"};
    QTest::newRow("attack on W meets four cards")
        << QStringList{"commands:4=W"} << "orc"
        << QStringList{"剑圣: 攻击 / 疾步风 (W)", "牛头人酋长: 攻击 / 震荡波 (W)",
                       "暗影猎手: 攻击 / 毒蛇守卫 (W)", "巨魔巫医: 攻击 / 岗哨守卫 (W)"};
    QTest::newRow("rally on P meets the peon on every hall and pulverize")
        << QStringList{"commands:6=P"} << "orc"
        << QStringList{"大厅: 设集结点 / 苦工 (P)", "牛头人图腾: 设集结点 / 粉碎 (P)",
                       "要塞: 设集结点 / 苦工 (P)", "堡垒: 设集结点 / 苦工 (P)"};
    QTest::newRow("purge is read from [Apg2]")
        << QStringList{"units:0=L"} << "orc" << QStringList{"萨满祭司: 闪电护盾 / 净化 (L)"};
    QTest::newRow("an upgrade with two levels")
        << QStringList{"buildings:30=S"} << "orc"
        << QStringList{"灵魂归宿: 萨满祭司 / 萨满祭司专家训练 (S)"};
    QTest::newRow("a lower-case letter is the same key")
        << QStringList{"commands:8=g"} << "orc"
        << QStringList{"苦工: 采集 / 修理 (G)", "苦工: 采集 / 修理（自动施放开启） (G)"};
    QTest::newRow("empty boxes press no key")
        << QStringList{"commands:0=", "commands:1="} << "orc" << QStringList{};
    QTest::newRow("a swap that keeps every card apart")
        << QStringList{"commands:0=P", "commands:1=M"} << "orc" << QStringList{};
    QTest::newRow("stop on B meets buttons of every other category")
        << QStringList{"commands:2=B"} << "orc"
        << QStringList{
               "苦工: 停止 / 建造建筑物 (B)",     "兽族地洞: 停止 / 战斗位置 (B)",
               "巨魔狂暴战士: 停止 / 狂战士 (B)", "剑圣: 停止 / 剑刃风暴 (B)",
               "萨满祭司: 停止 / 嗜血术 (B)",     "萨满祭司: 停止 / 嗜血术（自动施放开启） (B)"};
    // The Human's commands hold the gather and return every worker shares:
    // the peon's too.
    QTest::newRow("the Human's gather on R meets the peon's repair")
        << QStringList{"human_commands:10=R"} << "orc"
        << QStringList{"苦工: 采集 / 修理 (R)", "苦工: 采集 / 修理（自动施放开启） (R)"};
    QTest::newRow("the Human's gather on R meets the peasant's and the militia's repair")
        << QStringList{"human_commands:10=R"} << "human"
        << QStringList{"农民: 采集 / 修理 (R)", "农民: 采集 / 修理（自动施放开启） (R)",
                       "民兵: 采集 / 修理 (R)", "民兵: 采集 / 修理（自动施放开启） (R)"};
    QTest::newRow("the Orc's move on W meets the Human's W abilities")
        << QStringList{"commands:0=W"} << "human"
        << QStringList{"大魔法师: 移动 / 召唤水元素 (W)", "女巫: 移动 / 减速 (W)",
                       "女巫: 移动 / 减速（自动施放开启） (W)", "民兵: 移动 / 回到工作 (W)"};
    QTest::newRow("a three-level upgrade on the blacksmith")
        << QStringList{"human_buildings:13=S"} << "human"
        << QStringList{"铁匠铺: 铁剑术 / 黑火药 (S)"};
    // The neutral cards count every race's boxes, and theirs count on the
    // race's cards.
    QTest::newRow("the Orc's move on Q meets the Beastmaster's quilbeast")
        << QStringList{"commands:0=Q"} << "neutral" << QStringList{"驯兽师: 移动 / 召唤豪猪 (Q)"};
    QTest::newRow("the Tinker's way back from his robot form on M")
        << QStringList{"neutral_heroes:8=M"} << "neutral"
        << QStringList{"修补匠: 移动 / 恢复到修补匠形态 (M)"};
    QTest::newRow("a scroll sold in five shops on P meets every race's potion")
        << QStringList{"neutral_items:3=P"} << "orc"
        << QStringList{"巫毒商店: 生命药水 / 回城卷轴 (P)"};
    QTest::newRow("the undead's attack ground is the Human's")
        << QStringList{"human_commands:8=C"} << "undead"
        << QStringList{"绞肉车: 攻击地面 / 得到尸体 (C)",
                       "绞肉车: 攻击地面 / 得到尸体（自动施放开启） (C)"};
}

void TestClashes::clashes()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, race);
    QFETCH(QStringList, expected);
    QStringList found = describeAll(findClashes(withEdits(edits)), race.toLatin1().constData());
    // Those the edits make: not the game's own (the neutral shops' select
    // buttons).
    for (const QString &own :
         describeAll(findClashes(LettersInEffect()), race.toLatin1().constData()))
        found.removeOne(own);
    QCOMPARE(found, expected);
}

// A clash made in one category shows on the boxes of the others.
void TestClashes::clashesAcrossCategoriesReachEveryBox()
{
    const LettersInEffect letters = withEdits({"commands:4=W"});

    const QList<QList<BoxClash>> commands = clashesByBox(Categories::commands(), letters);
    QCOMPARE(commands.size(), 10);
    QCOMPARE(describeBox(commands[4]),
             (QStringList{"剑圣: 疾步风 (W)", "牛头人酋长: 震荡波 (W)", "暗影猎手: 毒蛇守卫 (W)",
                          "巨魔巫医: 岗哨守卫 (W)"}));
    for (int box = 0; box < commands.size(); ++box)
        QCOMPARE(commands[box].isEmpty(), box != 4);

    const QList<QList<BoxClash>> heroes = clashesByBox(Categories::heroes(), letters);
    QCOMPARE(describeBox(heroes[0]), QStringList{"剑圣: 攻击 (W)"});
    QCOMPARE(describeBox(heroes[8]), QStringList{"牛头人酋长: 攻击 (W)"});
    QCOMPARE(describeBox(heroes[14]), QStringList{"暗影猎手: 攻击 (W)"});
    int marked = 0;
    for (const QList<BoxClash> &box : heroes)
        marked += box.isEmpty() ? 0 : 1;
    QCOMPARE(marked, 3);

    const QList<QList<BoxClash>> units = clashesByBox(Categories::units(), letters);
    QCOMPARE(describeBox(units[3]), QStringList{"巨魔巫医: 攻击 (W)"});
    const QList<QList<BoxClash>> buildings = clashesByBox(Categories::buildings(), letters);
    QCOMPARE(buildings.size(), 38);
    for (const QList<BoxClash> &box : buildings)
        QVERIFY(box.isEmpty());
}

// A category without a loaded editor counts with its saved-choices file, or
// the player's CustomKeys.txt, read without writing anything.
void TestClashes::storedLettersAreRead()
{
    WorkingFolder folder;
    const HotkeyCategory &commands = Categories::commands();
    LettersInEffect letters;
    setFromStoredLetters(letters, commands);
    QCOMPARE(letters.letter(commands, 8), QByteArray("R"));
    QVERIFY(QDir::current().entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A short file: the boxes it does not reach keep their design-time letters.
    WorkingFolder::write("mlchange.dat", "M\r\nP\r\nS\r\nH\r\nA\r\nO\r\nY\r\nB\r\nG\r\n");
    setFromStoredLetters(letters, commands);
    QCOMPARE(letters.letter(commands, 8), QByteArray("G"));
    QCOMPARE(letters.letter(commands, 9), QByteArray("U"));
    QCOMPARE(describeAll(findClashes(letters)),
             (QStringList{"苦工: 采集 / 修理 (G)", "苦工: 采集 / 修理（自动施放开启） (G)"}));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"mlchange.dat"});
    QCOMPARE(letters.letter(commands, 10), QByteArray());

    // Without a saved-choices file, the player's CustomKeys.txt gives them.
    QVERIFY(QFile::remove("mlchange.dat"));
    WorkingFolder::write("CustomKeys.txt", "[Arep]\r\nHotkey=g\r\n");
    setFromStoredLetters(letters, commands);
    QCOMPARE(letters.letter(commands, 8), QByteArray("G"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"CustomKeys.txt"});
}

// 移动 on the Human's commands is the Orc's box: typed there, it is the
// letter every race's cards get, and the Human's box is marked for them.
void TestClashes::mirrorsCountAsTheirOwner()
{
    const HotkeyCategory &human = *Categories::byId("human_commands");
    QCOMPARE(SharedSections::sourceOf(human, 0), (BoxRef{&Categories::commands(), 0}));
    QList<QByteArray> letters = PlainLetters(human).all();
    letters[0] = "E";

    LettersInEffect plain;
    plain.set(human, letters);
    QVERIFY(describeAll(findClashes(plain), "human").isEmpty());

    LettersInEffect edited;
    edited.setEdited(human, letters);
    QCOMPARE(edited.letter(Categories::commands(), 0), QByteArray("E"));
    QVERIFY(describeAll(findClashes(edited)).contains("苦工: 移动 / 返送资源 (E)"));
    const QList<QList<BoxClash>> byBox = clashesByBox(human, edited);
    QVERIFY(describeBox(byBox[0], "human").contains("农民: 返送资源 (E)"));
    // The return box clashes with move, the Orc's box, on the same cards.
    QVERIFY(describeBox(byBox[11], "human").contains("农民: 移动 (E)"));
}

void TestClashes::clashesGroupByButton()
{
    const LettersInEffect letters = withEdits({"commands:3=M"});
    const QList<ClashGroup> holdOnMove =
        groupClashes(clashesByBox(Categories::commands(), letters)[3]);
    // 防守 on M meets 移动 on every unit and hero of every race: one group.
    QCOMPARE(holdOnMove.size(), 1);
    QCOMPARE(QString::fromUtf8(holdOnMove[0].other), QStringLiteral("移动"));
    QCOMPARE(holdOnMove[0].key, 'M');
    QVERIFY(holdOnMove[0].everywhere);
    QVERIFY(holdOnMove[0].wholeKind);
    QVERIFY(!holdOnMove[0].buildings);
    QVERIFY(holdOnMove[0].cards.contains("萨满")); // the screens' name
    QVERIFY(holdOnMove[0].cards.contains("农民"));
    QCOMPARE(holdOnMove[0].cards.count("灵者"), 1); // two cards, one name

    // Repair on G: the peon's gather, on one card; its autocast twin counts
    // as the same button.
    const QList<ClashGroup> repair =
        groupClashes(clashesByBox(Categories::commands(), withEdits({"commands:8=G"}))[8]);
    QCOMPARE(repair.size(), 1);
    QCOMPARE(QString::fromUtf8(repair[0].other), QStringLiteral("采集"));
    QCOMPARE(repair[0].cards, QList<QByteArray>{"苦工"});
    QVERIFY(!repair[0].everywhere);

    // Rally on P meets the peon on the halls and pulverize on the totem: only
    // some of the buildings with a rally point, so they are named.
    const QList<ClashGroup> rally =
        groupClashes(clashesByBox(Categories::commands(), withEdits({"commands:6=P"}))[6]);
    QStringList others;
    for (const ClashGroup &group : rally)
        others.append(QString::fromUtf8(group.other));
    QCOMPARE(others,
             (QStringList{"生产苦工", "研究粉碎", "农民", "牧师", "穿刺剑刃", "月之女祭司"}));
    QCOMPARE(rally[0].cards, (QList<QByteArray>{"大厅", "要塞", "堡垒"}));
    QVERIFY(rally[0].everywhere); // every card with both shows the clash
    QVERIFY(rally[0].buildings);
    QCOMPARE(rally[1].cards, QList<QByteArray>{"牛头图腾"});

    // Root on E meets eat tree on every uprooted ancient that shows both,
    // seven of them: a group of its own, not every unit.
    const HotkeyCategory &ancients = *Categories::byId("nightelf_buildings");
    const QList<ClashGroup> root =
        groupClashes(clashesByBox(ancients, withEdits({"nightelf_buildings:6=E"}))[6]);
    const auto eat = std::find_if(root.cbegin(), root.cend(), [](const ClashGroup &g) {
        return QString::fromUtf8(g.other) == QStringLiteral("吞食树木");
    });
    QVERIFY(eat != root.cend());
    QCOMPARE(eat->cards.size(), 7);
    QVERIFY(eat->everywhere);
    QVERIFY(!eat->wholeKind);
}

// Wind Walk learnt on R, as Mirror Image is: the two learn boxes are marked,
// the cast boxes of the same skills are not, and the hint names the learn
// card apart from the hero's.
void TestClashes::learnCardClashesMarkTheLearnBoxes()
{
    const HotkeyCategory &heroes = Categories::heroes();
    const int windWalk = 0;
    const int mirrorImage = 1;
    const int learnWindWalk = 16;
    const int learnMirrorImage = 17;
    QCOMPARE(heroes.entries[learnWindWalk].castBox, windWalk);
    QCOMPARE(heroes.entries[learnMirrorImage].castBox, mirrorImage);

    const QList<QList<BoxClash>> byBox =
        clashesByBox(heroes, withEdits({QStringLiteral("heroes:%1=R").arg(learnWindWalk)}));
    QCOMPARE(describeBox(byBox[learnWindWalk]), QStringList{"剑圣 · 学习技能: 镜像 (R)"});
    QCOMPARE(describeBox(byBox[learnMirrorImage]), QStringList{"剑圣 · 学习技能: 疾步风 (R)"});
    QVERIFY(byBox[windWalk].isEmpty());
    QVERIFY(byBox[mirrorImage].isEmpty());

    const QList<ClashGroup> groups = groupClashes(byBox[learnWindWalk]);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(QString::fromUtf8(groups[0].other), QStringLiteral("分身"));
    QCOMPARE(groups[0].cards, QList<QByteArray>{"剑圣 · 升级"});

    // The same letter on the cast box: the hero's card, by the hero's name.
    const QList<QList<BoxClash>> cast =
        clashesByBox(heroes, withEdits({QStringLiteral("heroes:%1=R").arg(windWalk)}));
    QVERIFY(cast[learnWindWalk].isEmpty());
    QCOMPARE(groupClashes(cast[windWalk]).value(0).cards, QList<QByteArray>{"剑圣"});
}

void TestClashes::playersFileCountsAsTheGameReadsIt_data()
{
    QTest::addColumn<QByteArray>("file"); // the player's CustomKeys.txt
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("race");
    QTest::addColumn<QStringList>("expected");

    const QString purify = QStringLiteral("神秘藏宝室: 小净化药水 / 选择使用者 (%1)");
    QTest::newRow("select user on C meets the item's C")
        << QByteArray() << QStringList{"commands:9=C"} << "human" << QStringList{purify.arg('C')};
    // An item counts with the letter the game reads: the player's file's,
    // while the neutral items were never confirmed.
    QTest::newRow("the file puts the item on W")
        << QByteArray("[plcl]\r\nHotkey=W\r\n") << QStringList{"commands:9=C"} << "human"
        << QStringList{};
    QTest::newRow("the file puts the item on select user's U")
        << QByteArray("[plcl]\r\nhotkey=u\r\n") << QStringList{} << "human"
        << QStringList{purify.arg('U')};
    // The learn boxes read the learn lines: two skills learnt on W meet on
    // the learn card, while their cast keys, Z and X, are apart.
    QTest::newRow("learn keys of the player's own")
        << QByteArray("[AUdc]\r\nHotkey=Z\r\nResearchhotkey=W\r\n"
                      "[AUdp]\r\nHotkey=X\r\nResearchhotkey=W\r\n")
        << QStringList{} << "undead"
        << QStringList{QStringLiteral("死亡骑士 · 学习技能: 死亡缠绕 / 死亡契约 (W)")};
}

void TestClashes::playersFileCountsAsTheGameReadsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, edits);
    QFETCH(QString, race);
    QFETCH(QStringList, expected);
    WorkingFolder folder;
    if (!file.isEmpty())
        WorkingFolder::write(kCustomKeysFile, file);
    RunStart::begin();
    RunStart::finish();

    // As the clash marks take them: every category not edited here at the
    // letters its load would show.
    LettersInEffect letters = withEdits(edits);
    for (const HotkeyCategory *category : Categories::all()) {
        const QString id = QString::fromLatin1(category->id);
        const bool edited = std::any_of(edits.cbegin(), edits.cend(), [&id](const QString &e) {
            return e.startsWith(id + QLatin1Char(':'));
        });
        if (!edited)
            setFromStoredLetters(letters, *category);
    }
    const PlayerFileKeys &player = playerFileKeys();
    letters.setPlayerFile(player.values, player.kept);
    QCOMPARE(describeAll(findClashes(letters), race.toLatin1().constData()), expected);
}

QTEST_GUILESS_MAIN(TestClashes)
#include "TestClashes.moc"
