#include "EditorFixture.h"
#include "editor/EditorPictures.h"

#include <QImage>
#include <QTextDocumentFragment>

#include <memory>

// The editors mark, as the user types, every box whose letter shares a key
// with another button of a command card, and name the clashes in its tooltip.
// The marks never refuse a letter and never write a file.
class TestClashMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedClashIsMarkedUntilCancel_data();
    void typedClashIsMarkedUntilCancel();
    void otherCategoriesCountAsHeld();

private:
    std::unique_ptr<EditorFixture> m_fixture;
};

namespace {

// "marked": red frame, red letter and clash notes; "plain": the painted
// brown frame, a black letter and no notes; anything between is "mixed".
QString markOf(EntryBox *box)
{
    // The frame's left edge, half-way down.
    const QColor frame = box->grab().toImage().pixelColor(0, box->height() / 2);
    const QColor letter = box->palette().color(QPalette::Text);
    const bool notes = !box->clashNotes().isEmpty();
    if (frame == QColor(204, 0, 0) && letter == QColor(204, 0, 0) && notes)
        return QStringLiteral("marked");
    if (frame == QColor(60, 44, 20) && letter == QColor(Qt::black) && !notes)
        return QStringLiteral("plain");
    return QStringLiteral("mixed");
}

QList<int> markedBoxes(CategoryEditor *editor)
{
    QList<int> marked;
    for (int box = 0; box < editor->boxCount(); ++box) {
        if (!editor->box(box)->clashNotes().isEmpty())
            marked.append(box);
    }
    return marked;
}

} // namespace

void TestClashMarks::init()
{
    m_fixture = std::make_unique<EditorFixture>();
}

void TestClashMarks::cleanup()
{
    m_fixture.reset();
}

void TestClashMarks::typedClashIsMarkedUntilCancel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed"); // from box 0 on
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("label"); // of the first marked box
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("tips"); // the game's, as the hint shows them

    QTest::newRow("repair on G") << "commands"
                                 << "MPSHAOYBG" << QList<int>{8} << "修理"
                                 << QStringList{"与 苦工 的 采集 (G) 同键"}
                                 << QStringList{"修理(G)"};
    QTest::newRow("wind walk on M")
        << "heroes"
        << "M" << QList<int>{0} << "疾风步" << QStringList{"与 剑圣 的 移动 (M) 同键"}
        << QStringList{"疾步风(M) - [等级 1]"};
    // Units and heroes go by the screens' names for them (萨满, not the
    // game's 萨满祭司), buttons by their boxes' labels.
    QTest::newRow("purge on L, both marked")
        << "units"
        << "L" << QList<int>{0, 1} << "净化" << QStringList{"与 萨满 的 闪电护盾 (L) 同键"}
        << QStringList{"净化(L)"};
    QTest::newRow("spirit walker's two cards, one note")
        << "units"
        << "GLBWTEEDOCRDCR" << QList<int>{10, 13} << "灵魂锁链"
        << QStringList{"与 灵者 的 现身隐形 (R) 同键"} << QStringList{"灵魂锁链(R)"};
    // Typing walks on past the cast boxes to the learn boxes: Wind Walk
    // learnt on R meets Mirror Image on the learn card, which the note
    // names apart from the hero's card; the cast boxes stay plain.
    QTest::newRow("wind walk learnt on R") << "heroes"
                                           << "WRCBCFTEWTEREXWVR" << QList<int>{16, 17} << "疾风步"
                                           << QStringList{"与 剑圣 · 升级 的 分身 (R) 同键"}
                                           << QStringList{"学习疾步风(R) - [等级 1]"};
    QTest::newRow("a hero of another race")
        << "human_heroes"
        << "M" << QList<int>{0} << "暴风雪" << QStringList{"与 大魔法师 的 移动 (M) 同键"}
        << QStringList{"暴风雪(M) - [等级 1]"};
    // One line for one button on several cards, the cards named.
    QTest::newRow("peon on Y, three halls")
        << "buildings"
        << "y" << QList<int>{0} << "生产苦工" << QStringList{"与 集结 (Y) 同键 — 大厅、要塞、堡垒"}
        << QStringList{"训练苦工(Y)"};
    // A common command meets another on every unit of every race: one line.
    QTest::newRow("hold on M, every unit")
        << "commands"
        << "MPSM" << QList<int>{0, 3} << "移动" << QStringList{"与 防守 (M) 同键 — 所有单位"}
        << QStringList{"移动(M)"};
    // Past five lines, a count.
    QTest::newRow("stop on B") << "commands"
                               << "MPB" << QList<int>{2, 7} << "停止"
                               << QStringList{"与 苦工 的 建造 (B) 同键",
                                              "与 地穴 的 召唤防守 (B) 同键",
                                              "与 猎头 的 狂暴 (B) 同键",
                                              "与 剑圣 的 剑圣风暴 (B) 同键", "……另有 28 处同键"}
                               << QStringList{"停止(B)"};
    // A neutral box meets the Orc's 移动 on the summon's card.
    QTest::newRow("kaboom on M, the clockwork goblin's move")
        << "neutral_units"
        << "M" << QList<int>{0} << "卡布恩（1级）" << QStringList{"与 人工地精 的 移动 (M) 同键"}
        << QStringList{"卡布恩(M)"};
    QTest::newRow("build on E, the peon's return")
        << "commands"
        << "MPSHAOYE" << QList<int>{7} << "建造" << QStringList{"与 苦工 的 返送资源 (E) 同键"}
        << QStringList{"建造建筑物(E)"};
}

void TestClashMarks::typedClashIsMarkedUntilCancel()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QList<int>, marked);
    QFETCH(QString, label);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, tips);

    const HotkeyCategory &category = EditorFixture::category(id);
    CategoryEditor *editor = m_fixture->open(category);
    QVERIFY(editor);
    QCOMPARE(markedBoxes(editor), QList<int>{});
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_VERIFY(editor->box(0)->hasSelectedText());

    typeLetters(typed);
    QCOMPARE(markedBoxes(editor), marked);
    EntryBox *box = editor->box(marked.first());
    QCOMPARE(markOf(box), QStringLiteral("marked"));
    QCOMPARE(box->clashNotes(), notes);
    QCOMPARE(box->toolTip(), (QStringList{label} + notes).join(QLatin1Char('\n')));
    // The hint: the game's tooltips name the box's letter, above the clashes.
    QCOMPARE(QTextDocumentFragment::fromHtml(box->hint()).toPlainText(),
             (QStringList{label} + tips + notes).join(QLatin1Char('\n')));
    QVERIFY(
        box->hint().contains(QStringLiteral(">%1</span>").arg(typed.at(marked.first()).toUpper())));
    QCOMPARE(box->accessibleName(), label);
    QCOMPARE(markOf(editor->box(category.boxCount - 1)), QStringLiteral("plain"));
    QCOMPARE(m_fixture->notices().count(), 0);

    // Cancel drops the letter, and the next visit marks nothing.
    EditorFixture::press(editor, editorPictures(category).cancel);
    QVERIFY(!m_fixture->editor(category));
    editor = m_fixture->open(category);
    QVERIFY(editor);
    QCOMPARE(markedBoxes(editor), QList<int>{});
    box = editor->box(marked.first());
    QCOMPARE(markOf(box), QStringLiteral("plain"));
    QCOMPARE(box->toolTip(), label);
    QVERIFY(!WorkingFolder::exists(QString::fromLatin1(category.savedChoicesFile)));
}

// A loaded editor lends its boxes' letters, an unloaded one its saved
// choices; the open editor's own boxes count as typed.
void TestClashMarks::otherCategoriesCountAsHeld()
{
    ScreenManager &screens = m_fixture->screens();
    for (const HotkeyCategory *category : Categories::all())
        screens.load(EditorFixture::screenName(*category));

    // Attack on W meets three heroes and the Witch Doctor; OK keeps it.
    const HotkeyCategory &commands = Categories::commands();
    CategoryEditor *editor = m_fixture->open(commands);
    QVERIFY(editor);
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("MPSHW"));
    QCOMPARE(editor->box(4)->clashNotes(),
             (QStringList{"与 剑圣 的 疾风步 (W) 同键", "与 牛头酋长 的 震荡波 (W) 同键",
                          "与 暗影猎手 的 毒蛇守卫 (W) 同键", "与 巫医 的 侦察守卫 (W) 同键",
                          "……另有 10 处同键"}));
    EditorFixture::press(editor, editorPictures(commands).ok);
    QCOMPARE(WorkingFolder::read(QStringLiteral("mlchange.dat")),
             QByteArray("M\r\nP\r\nS\r\nH\r\nW\r\nO\r\nY\r\nB\r\nR\r\nU\r\n"));

    // The heroes editor, still loaded from start-up, reads the commands from
    // their saved choices when it is shown.
    const HotkeyCategory &heroes = Categories::heroes();
    editor = m_fixture->open(heroes);
    QVERIFY(editor);
    QCOMPARE(markedBoxes(editor), (QList<int>{0, 8, 14}));
    QCOMPARE(editor->box(8)->clashNotes(), QStringList{"与 牛头酋长 的 攻击 (W) 同键"});

    // Every accepted letter updates the marks, and so does restore defaults.
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("Q"));
    QCOMPARE(markedBoxes(editor), (QList<int>{8, 14}));
    QCOMPARE(markOf(editor->box(0)), QStringLiteral("plain"));
    EditorFixture::press(editor, editorPictures(heroes).restore);
    QCOMPARE(markedBoxes(editor), (QList<int>{0, 8, 14}));
    QCOMPARE(markOf(editor->box(0)), QStringLiteral("marked"));
    EditorFixture::press(editor, editorPictures(heroes).cancel);

    // The units editor is loaded: the letter in its box counts, not its file.
    const HotkeyCategory &units = Categories::units();
    CategoryEditor *unitsEditor = m_fixture->editor(units);
    QVERIFY(unitsEditor && !unitsEditor->isVisible());
    unitsEditor->letters().setLetter(0, "M");
    editor = m_fixture->open(commands);
    QVERIFY(editor);
    QCOMPARE(editor->box(0)->clashNotes(), QStringList{"与 萨满 的 净化 (M) 同键"});
    EditorFixture::press(editor, editorPictures(commands).cancel);

    // Unloaded, it counts with its saved choices, here its design-time letters.
    screens.unload(EditorFixture::screenName(units));
    EditorFixture::settle();
    editor = m_fixture->open(commands);
    QVERIFY(editor);
    QCOMPARE(editor->box(0)->clashNotes(), QStringList{});
    QCOMPARE(editor->box(4)->clashNotes().size(), 5);

    QCOMPARE(m_fixture->notices().count(), 0);
    QVERIFY(!WorkingFolder::exists(QStringLiteral("dwchange.dat")));
    QVERIFY(!WorkingFolder::exists(QStringLiteral("yxchange.dat")));
}

QTEST_MAIN(TestClashMarks)
#include "TestClashMarks.moc"
