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

QTEST_MAIN(TestGridScreen)
#include "TestGridScreen.moc"
