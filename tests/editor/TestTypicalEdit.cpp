#include "EditorFixture.h"
#include "Fragments.h"

#include "Module1.h"

#include <memory>

// The typical edit, start to end through the real screens: main menu, Orc,
// commands, type the letters, OK, back, close; CustomKeys.txt then holds the
// four fragments joined.
class TestTypicalEdit : public QObject
{
    Q_OBJECT

private slots:
    void commandsEdit();
};

namespace {

SkinnedScreen *shownScreen(ScreenManager &screens, const QString &name)
{
    if (screens.state(name) != ScreenState::Shown)
        return nullptr;
    SkinnedScreen *screen = screens.screen(name);
    return QTest::qWaitForWindowActive(screen) ? screen : nullptr;
}

} // namespace

void TestTypicalEdit::commandsEdit()
{
    auto fixture = std::make_unique<EditorFixture>();
    ScreenManager &screens = fixture->screens();
    Module1::keysChanged = Module1::True; // start-up must clear it

    // Started as main() starts it: showing the main menu runs start-up.
    SkinnedScreen *mainMenu = screens.show(ScreenNames::mainMenu());
    QVERIFY(mainMenu && QTest::qWaitForWindowActive(mainMenu));
    QCOMPARE(Module1::keysChanged, Module1::False);
    const CategoryEditor *loaded = fixture->editor(Categories::commands());
    QVERIFY(loaded && !loaded->isVisible());

    // Orc: Image1, whose bright twin Image5 takes the click.
    EditorFixture::press(mainMenu, 1);
    SkinnedScreen *categoryMenu = shownScreen(screens, ScreenNames::categoryMenu());
    QVERIFY(categoryMenu);

    // Commands: Image1, twin Image2. The editor loaded at start-up is shown.
    EditorFixture::press(categoryMenu, 1);
    auto *editor = qobject_cast<CategoryEditor *>(shownScreen(screens, ScreenNames::commands()));
    QVERIFY(editor);
    QCOMPARE(editor, loaded);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("M"));

    // Every box in turn, a digit among the letters rejected on the way.
    typeLetters(QStringLiteral("qwert"));
    typeLetters(QStringLiteral("7"));
    QCOMPARE(fixture->notices().count(), 1);
    QVERIFY(fixture->notices().onlyLetterNotices());
    typeLetters(QStringLiteral("yuiop"));
    QCOMPARE(focusedBox(), editor->box(9));
    QCOMPARE(editor->letters().all(),
             (QList<QByteArray>{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"}));

    // OK (Image8, twin Image9), back to the category menu, loaded afresh.
    EditorFixture::press(editor, 8);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(screens.state(ScreenNames::commands()), ScreenState::Unloaded);
    categoryMenu = shownScreen(screens, ScreenNames::categoryMenu());
    QVERIFY(categoryMenu);

    // Back (Image9, twin Image10) to the main menu.
    EditorFixture::press(categoryMenu, 9);
    QCOMPARE(shownScreen(screens, ScreenNames::mainMenu()), mainMenu);

    const QByteArray heroes = WorkingFolder::read(QStringLiteral("yx.dat"));
    const QByteArray units = WorkingFolder::read(QStringLiteral("dw.dat"));
    const QByteArray commands = WorkingFolder::read(QStringLiteral("ml.dat"));
    const QByteArray buildings = WorkingFolder::read(QStringLiteral("jz.dat"));
    QVERIFY(!heroes.isEmpty() && !units.isEmpty() && !buildings.isEmpty());
    const QList<QByteArray> commandLines = WorkingFolder::lines(commands);
    QCOMPARE(commandLines.size(), 23);
    QCOMPARE(commandLines.at(0), QByteArray("[CmdMove]"));
    QCOMPARE(commandLines.at(1), QByteArray("Hotkey=Q"));
    QCOMPARE(commandLines.at(3), QByteArray("Hotkey=W"));

    // Close (Image9, twin Image10): CustomKeys.txt written, fragments gone.
    EditorFixture::press(mainMenu, 9);
    QCOMPARE(fixture->quits(), 1);
    const QByteArray written = WorkingFolder::read(QStringLiteral("CustomKeys.txt"));
    QCOMPARE(written, writtenFrom(heroes + units + commands + buildings));
    // The game's tooltip names the key the line gives.
    QVERIFY(written.contains("[CmdMove]\r\nHotkey=Q\r\nTip=移动(|cffffcc00Q|r)\r\n"));
    for (const char *fragment : {"yx.dat", "dw.dat", "ml.dat", "jz.dat"})
        QVERIFY2(!WorkingFolder::exists(QString::fromLatin1(fragment)), fragment);
    QCOMPARE(WorkingFolder::read(QStringLiteral("mlchange.dat")),
             QByteArray("Q\r\nW\r\nE\r\nR\r\nT\r\nY\r\nU\r\nI\r\nO\r\nP\r\n"));
    QCOMPARE(fixture->notices().count(), 1);
}

QTEST_MAIN(TestTypicalEdit)
#include "TestTypicalEdit.moc"
