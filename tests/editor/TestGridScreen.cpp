#include "EditorFixture.h"

#include "CategoryFiles.h"
#include "GridFiles.h"
#include "GridLayout.h"
#include "GridScreen.h"
#include "Module1.h"
#include "Race.h"
#include "RunStart.h"

#include <QDir>

#include <memory>

// 网格 through the real screens: the main menu's plate, the choices with the
// pointer and the keys, the summary, and the editors that show the result.
class TestGridScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Module1::keysChanged = Module1::False;
        RunStart::begin();
        m_fixture = std::make_unique<EditorFixture>();
        // As start-up loads them: the Orc's editors, hidden.
        for (const HotkeyCategory *category : Races::orc().startupOrder())
            m_fixture->screens().load(EditorFixture::screenName(*category));
        RunStart::finish();
        m_fixture->screens().show(ScreenNames::mainMenu());
    }
    void cleanup() { m_fixture.reset(); }

    void opensWithQwertyLit();
    void keysMoveTheChoice();
    void escapeLeavesEverythingAsItWas();
    void returnAppliesAndSaysHowMany();
    void undoWithNothingToUndo();
    void fileNotTheProgramsIsAskedAbout_data();
    void fileNotTheProgramsIsAskedAbout();
    void refusedChoiceInTheGridsWords();

private:
    GridScreen *openGrid();

    std::unique_ptr<EditorFixture> m_fixture;
};

namespace {

QList<int> litChoices(const SkinnedScreen *grid)
{
    QList<int> lit;
    for (int i = 0; i < grid->hoverPairs().size(); ++i) {
        if (grid->picture(grid->hoverPairs().at(i).twin)->isVisible())
            lit.append(i);
    }
    return lit;
}

void pressKey(QWidget *screen, Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, key);
    EditorFixture::settle();
}

} // namespace

GridScreen *TestGridScreen::openGrid()
{
    SkinnedScreen *menu = m_fixture->screens().screen(ScreenNames::mainMenu());
    if (!menu)
        return nullptr;
    EditorFixture::press(menu, 18);
    auto *grid = qobject_cast<GridScreen *>(m_fixture->screens().screen(ScreenNames::grid()));
    if (!grid || !grid->isVisible() || !QTest::qWaitForWindowActive(grid))
        return nullptr;
    return grid;
}

void TestGridScreen::opensWithQwertyLit()
{
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    QCOMPARE(m_fixture->screens().state(ScreenNames::mainMenu()), ScreenState::Loaded);
    QCOMPARE(litChoices(grid), QList<int>{0});
    QCOMPARE(grid->selected(), GridScreen::Choice::Qwerty);
    // The pointer lights one choice at a time; over the bare surface the
    // choice stays lit.
    Pointer::moveTo(grid, Pointer::centreOf(grid, 7));
    QCOMPARE(litChoices(grid), QList<int>{3});
    Pointer::moveTo(grid, QPoint(300, 300));
    QCOMPARE(litChoices(grid), QList<int>{3});
    QCOMPARE(grid->selected(), GridScreen::Choice::GameLetters);
}

void TestGridScreen::keysMoveTheChoice()
{
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    pressKey(grid, Qt::Key_Down);
    pressKey(grid, Qt::Key_Down);
    QCOMPARE(litChoices(grid), QList<int>{2});
    pressKey(grid, Qt::Key_Up);
    QCOMPARE(grid->selected(), GridScreen::Choice::Azerty);
    pressKey(grid, Qt::Key_Up);
    pressKey(grid, Qt::Key_Up);
    QCOMPARE(grid->selected(), GridScreen::Choice::Cancel);
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestGridScreen::escapeLeavesEverythingAsItWas()
{
    const QStringList before = QDir().entryList(QDir::Files);
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    pressKey(grid, Qt::Key_Escape);
    QCOMPARE(m_fixture->screens().state(ScreenNames::grid()), ScreenState::Unloaded);
    QCOMPARE(m_fixture->screens().state(ScreenNames::mainMenu()), ScreenState::Shown);
    QCOMPARE(QDir().entryList(QDir::Files), before);
    QCOMPARE(Module1::keysChanged, Module1::False);
    QCOMPARE(m_fixture->notices().count(), 0);
}

// Return takes QWERTY: every category saved, the summary counts the letters,
// and the Orc's editors, loaded and hidden, show the new letters.
void TestGridScreen::returnAppliesAndSaysHowMany()
{
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    pressKey(grid, Qt::Key_Return);
    QCOMPARE(m_fixture->notices().count(), 1);
    const MessageBox::Shown &summary = m_fixture->notices().shown().first();
    QCOMPARE(summary.icon, QMessageBox::Information);
    QVERIFY2(summary.text.contains(QStringLiteral("已按网格 QWERTY 改了")),
             qPrintable(summary.text));
    QVERIFY2(summary.text.contains(QStringLiteral("QWER / ASDF / ZXCV")), qPrintable(summary.text));
    QVERIFY2(summary.text.contains(QStringLiteral("选“撤销”")), qPrintable(summary.text));
    QCOMPARE(m_fixture->screens().state(ScreenNames::mainMenu()), ScreenState::Shown);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QVERIFY(QFileInfo::exists(QString::fromLatin1(kGridUndoFile)));

    CategoryEditor *commands = m_fixture->editor(Categories::commands());
    QVERIFY(commands);
    QCOMPARE(commands->letters().letter(0), QByteArray("Q")); // 移动
    QCOMPARE(commands->letters().letter(2), QByteArray("W")); // 停止
    // A race's editor opened now loads the saved letters, 移动 on Q too.
    CategoryEditor *human =
        m_fixture->open(EditorFixture::category(QStringLiteral("human_commands")));
    QVERIFY(human);
    QCOMPARE(human->box(0)->text(), QStringLiteral("Q"));
}

void TestGridScreen::undoWithNothingToUndo()
{
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    EditorFixture::press(grid, 9);
    QCOMPARE(m_fixture->notices().count(), 1);
    QCOMPARE(m_fixture->notices().shown().first().text, QStringLiteral("还没有可以撤销的选择。"));
    // Still there, to choose another.
    QCOMPARE(m_fixture->screens().state(ScreenNames::grid()), ScreenState::Shown);
    QCOMPARE(Module1::keysChanged, Module1::False);
}

void TestGridScreen::fileNotTheProgramsIsAskedAbout_data()
{
    QTest::addColumn<int>("picture"); // the choice's normal picture
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("goOn"); // the answer: 确定, else 取消

    QTest::newRow("QWERTY, 取消") << 1 << QStringLiteral("网格 QWERTY") << false;
    QTest::newRow("QWERTY, 确定") << 1 << QStringLiteral("网格 QWERTY") << true;
    QTest::newRow("撤销, 取消") << 9 << QStringLiteral("撤销") << false;
    QTest::newRow("撤销, 确定") << 9 << QStringLiteral("撤销") << true;
}

// The Human's saved commands hold words: before the choice replaces that
// file the player is told which file and why, and may go on or keep it.
void TestGridScreen::fileNotTheProgramsIsAskedAbout()
{
    QFETCH(int, picture);
    QFETCH(QString, named);
    QFETCH(bool, goOn);

    const HotkeyCategory &human = EditorFixture::category(QStringLiteral("human_commands"));
    const QByteArray words("move\r\nstop\r\n");
    WorkingFolder::write(human.savedChoicesFile, words);
    WorkingFolder::write(
        kGridUndoFile,
        gridUndoText({{{&human, QList<QByteArray>(human.boxCount, "K")}}, {}, {}, {}, {}}));
    const QByteArray undo = WorkingFolder::read(kGridUndoFile);
    const QStringList files = QDir().entryList(QDir::Files);

    QList<MessageBox::Shown> shown;
    MessageBox::setTestHook([&](const MessageBox::Shown &box) {
        shown.append(box);
        if (box.buttons.testFlag(QMessageBox::Cancel))
            return goOn ? QMessageBox::Ok : QMessageBox::Cancel;
        return QMessageBox::Ok;
    });
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    EditorFixture::press(grid, picture);

    QVERIFY(!shown.isEmpty());
    const MessageBox::Shown &question = shown.first();
    QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(question.icon, QMessageBox::Warning);
    QVERIFY2(question.text.startsWith(
                 QStringLiteral("无法读取文件“rzmlchange.dat”：里面不是本程序保存的字母。\n\n"
                                "rzmlchange.dat 里的字母没有用上。“%1”会用新的字母替换这个文件。")
                     .arg(named)),
             qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("按“确定”继续；按“取消”则不做这次选择")),
             qPrintable(question.text));
    if (!goOn) {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(WorkingFolder::read(human.savedChoicesFile), words);
        QCOMPARE(WorkingFolder::read(kGridUndoFile), undo);
        QCOMPARE(QDir().entryList(QDir::Files), files);
        QCOMPARE(Module1::keysChanged, Module1::False);
        QCOMPARE(m_fixture->screens().state(ScreenNames::grid()), ScreenState::Shown);
        return;
    }
    // Told once, then the summary.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last().icon, QMessageBox::Information);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(m_fixture->screens().state(ScreenNames::mainMenu()), ScreenState::Shown);
    PlainLetters letters(human);
    QVERIFY(readSavedChoices(human, letters).result.ok());
    // 撤销 brings back the undo file's K for the Human's own 采集; QWERTY
    // puts 巡逻, the Orc's and mirrored here, on A.
    if (picture == 9)
        QCOMPARE(letters.letter(10), QByteArray("K"));
    else
        QCOMPARE(letters.letter(1), QByteArray("A"));
}

// A choice that cannot be saved says so in the grid's own words: no page,
// no typed letters, no 确定 of its own; every file as it was.
void TestGridScreen::refusedChoiceInTheGridsWords()
{
    QVERIFY(QDir().mkdir(QStringLiteral("dwchange.dat")));
    const QStringList files = QDir().entryList(QDir::Files);
    GridScreen *grid = openGrid();
    QVERIFY(grid);
    pressKey(grid, Qt::Key_Return);

    QCOMPARE(m_fixture->notices().count(), 1);
    const QString text = m_fixture->notices().shown().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("无法写入文件“dwchange.dat”：同名的是一个文件夹。")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("这次网格的选择没有保存，所有文件都没有改动")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("请把那个文件夹改名或移走")), qPrintable(text));
    for (const QString &editorsWords :
         {QStringLiteral("本页"), QStringLiteral("填好的字母"), QStringLiteral("确定")})
        QVERIFY2(!text.contains(editorsWords), qPrintable(text));
    QCOMPARE(QDir().entryList(QDir::Files), files);
    QCOMPARE(Module1::keysChanged, Module1::False);
    QCOMPARE(m_fixture->screens().state(ScreenNames::grid()), ScreenState::Shown);
}

QTEST_MAIN(TestGridScreen)
#include "TestGridScreen.moc"
