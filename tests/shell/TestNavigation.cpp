// The navigation table row by row, through the real screens: which screen is
// unloaded, loaded and hidden, or shown after each button, and the hover state
// a screen comes back in.

#include "ShellFixture.h"

#include "Race.h"

#include <QLineEdit>

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void startupLeavesOnlyTheMainMenuShown();
    void hiddenScreensArePreparedAfterTheFirstFrame();
    void buttons_data();
    void buttons();
    void menusComeBackLitOnlyUnderThePointer_data();
    void menusComeBackLitOnlyUnderThePointer();
    void categoryMenuIsFreshAfterAnEditor();
    void helpOpenedTwice();
    void categoryButtonsTopToBottom();
    void closeRequestsTakeTheScreensOwnWayOut_data();
    void closeRequestsTakeTheScreensOwnWayOut();
    void everyRaceLeadsToItsEditors_data();
    void everyRaceLeadsToItsEditors();
};

namespace {

// The editor buttons sit at the same place on every editor screen.
const QPoint kEditorOk(640, 521);
const QPoint kEditorCancel(736, 521);

// One press: the screen it happens on and the normal picture of its button,
// or, on editors (named "editor"), the button's position.
struct Press
{
    QString screen;
    int picture;
    QPoint position;
};

Press on(const QString &screen, int picture)
{
    return {screen, picture, {}};
}

Press onEditor(const QString &screen, const QPoint &position)
{
    return {screen, 0, position};
}

bool pressAll(ShellFixture &run, const QList<Press> &presses)
{
    for (const Press &step : presses) {
        SkinnedScreen *screen = run.screens().screen(step.screen);
        if (!screen || !screen->isVisible()) {
            qWarning("%s is not shown", qPrintable(step.screen));
            return false;
        }
        const QPoint at =
            step.picture != 0 ? Pointer::centreOf(screen, step.picture) : step.position;
        Pointer::press(screen, at);
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(QList<Press>)

// The program's own start: the menu's first frame comes before any entry box
// is built (the first one loads the font database); then, in idle time, every
// screen is made ready to show, and nothing the user sees changes.
void TestNavigation::hiddenScreensArePreparedAfterTheFirstFrame()
{
    ShellFixture run;
    ScreenManager &screens = run.screens();
    startScreens(screens);
    const auto boxes = [] {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += static_cast<int>(window->findChildren<QLineEdit *>().size());
        return count;
    };
    QCOMPARE(boxes(), 0);
    for (const char *fragment : {"yx.dat", "ml.dat", "jz.dat", "dw.dat"})
        QVERIFY(WorkingFolder::exists(QString::fromLatin1(fragment)));
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));

    const QString names[] = {ScreenNames::mainMenu(), ScreenNames::categoryMenu(),
                             ScreenNames::help(),     ScreenNames::commands(),
                             ScreenNames::heroes(),   ScreenNames::units(),
                             ScreenNames::buildings()};
    for (const QString &name : names)
        QTRY_VERIFY2(screens.screen(name)->isPrepared(), qPrintable(name));
    QCOMPARE(boxes(), 10 + 29 + 24 + 38);
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));
    QCOMPARE(ShellFixture::visibleScreens(), 1);
    QCOMPARE(visiblePictures(screens.screen(ScreenNames::mainMenu())),
             (QList<int>{1, 2, 3, 4, 9, 11, 16, 18}));
    QVERIFY(run.messages().isEmpty());
}

void TestNavigation::startupLeavesOnlyTheMainMenuShown()
{
    ShellFixture run;
    QVERIFY(run.start());
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));
    QCOMPARE(ShellFixture::visibleScreens(), 1);
    QCOMPARE(ShellFixture::visibleWindows(), 1);
}

void TestNavigation::buttons_data()
{
    using namespace ScreenNames;
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QString>("states"); // main, category, help, commands, heroes, units, buildings
    QTest::addColumn<bool>("confirmed");

    const Press orc = on(mainMenu(), 1);
    QTest::newRow("main menu: Orc") << QList<Press>{orc} << "LSLLLLL" << false;
    QTest::newRow("main menu: help") << QList<Press>{on(mainMenu(), 11)} << "LLSLLLL" << false;
    QTest::newRow("help: close") << QList<Press>{on(mainMenu(), 11), on(help(), 1)} << "SLULLLL"
                                 << false;
    QTest::newRow("category menu: commands")
        << QList<Press>{orc, on(categoryMenu(), 1)} << "LULSLLL" << false;
    QTest::newRow("category menu: heroes")
        << QList<Press>{orc, on(categoryMenu(), 3)} << "LULLSLL" << false;
    QTest::newRow("category menu: buildings")
        << QList<Press>{orc, on(categoryMenu(), 5)} << "LULLLLS" << false;
    QTest::newRow("category menu: units")
        << QList<Press>{orc, on(categoryMenu(), 7)} << "LULLLSL" << false;
    QTest::newRow("category menu: back")
        << QList<Press>{orc, on(categoryMenu(), 9)} << "SLLLLLL" << false;
    QTest::newRow("editor: OK") << QList<Press>{orc, on(categoryMenu(), 3),
                                                onEditor(heroes(), kEditorOk)}
                                << "LSLLULL" << true;
    QTest::newRow("editor: Cancel")
        << QList<Press>{orc, on(categoryMenu(), 1), onEditor(commands(), kEditorCancel)}
        << "LSLULLL" << false;
    QTest::newRow("editor: Cancel, then the same editor again")
        << QList<Press>{orc, on(categoryMenu(), 7), onEditor(units(), kEditorCancel),
                        on(categoryMenu(), 7)}
        << "LULLLSL" << false;
}

void TestNavigation::buttons()
{
    QFETCH(QList<Press>, presses);
    QFETCH(QString, states);
    QFETCH(bool, confirmed);

    ShellFixture run;
    QVERIFY(run.start());
    QVERIFY(pressAll(run, presses));

    QCOMPARE(run.states(), states);
    QCOMPARE(ShellFixture::visibleScreens(), 1);
    QCOMPARE(Module1::keysChanged, confirmed ? Module1::True : Module1::False);
    QCOMPARE(run.quits(), 0);
    QVERIFY(run.messages().isEmpty());
}

void TestNavigation::menusComeBackLitOnlyUnderThePointer_data()
{
    QTest::addColumn<QList<int>>("buttons"); // main-menu buttons, each to a screen and back

    QTest::newRow("the category menu") << QList<int>{1};
    QTest::newRow("help") << QList<int>{11};
    QTest::newRow("three races, one after the other") << QList<int>{4, 2, 3};
    QTest::newRow("every race and help") << QList<int>{1, 4, 2, 3, 16, 11};
}

// A screen shown again lights the button the pointer rests on, and no other:
// the buttons clicked on earlier visits never pile up lit.
void TestNavigation::menusComeBackLitOnlyUnderThePointer()
{
    QFETCH(QList<int>, buttons);
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    for (const int button : buttons) {
        const HoverPair *pair = nullptr;
        for (const HoverPair &p : menu->hoverPairs())
            pair = p.normal == button ? &p : pair;
        QVERIFY(pair && pair->action);
        Pointer::press(menu, Pointer::centreOf(menu, button));
        SkinnedScreen *away = ShellFixture::shownScreen();
        QVERIFY(away && away != menu);
        // Its back or close button, the way back to the main menu.
        const int back = away->name() == ScreenNames::help() ? 1 : 9;
        const QPoint pointer = menu->mapFrom(
            menu->window(), away->mapTo(away->window(), Pointer::centreOf(away, back)));
        Pointer::press(away, Pointer::centreOf(away, back));
        QCOMPARE(ShellFixture::shownScreen(), menu);

        for (const HoverPair &p : menu->hoverPairs()) {
            const bool under = menu->picture(p.normal)->geometry().contains(pointer);
            QCOMPARE(menu->picture(p.twin)->isVisible(), under);
            QCOMPARE(menu->picture(p.normal)->isVisible(), !under);
        }
    }
}

void TestNavigation::categoryMenuIsFreshAfterAnEditor()
{
    ShellFixture run;
    QVERIFY(run.start());
    // Back lit the back button; shown again, the category menu lights only
    // what the pointer rests on, here nothing.
    QVERIFY(pressAll(run, {on(ScreenNames::mainMenu(), 1), on(ScreenNames::categoryMenu(), 9),
                           on(ScreenNames::mainMenu(), 1)}));
    SkinnedScreen *categories = run.screens().screen(ScreenNames::categoryMenu());
    QCOMPARE(visiblePictures(categories), (QList<int>{1, 3, 5, 7, 9}));

    QVERIFY(pressAll(run, {on(ScreenNames::categoryMenu(), 5),
                           onEditor(ScreenNames::buildings(), kEditorCancel)}));
    categories = run.screens().screen(ScreenNames::categoryMenu());
    QVERIFY(categories);
    QCOMPARE(visiblePictures(categories), (QList<int>{1, 3, 5, 7, 9}));
}

void TestNavigation::helpOpenedTwice()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    for (int visit = 0; visit < 2; ++visit) {
        QVERIFY(pressAll(run, {on(ScreenNames::mainMenu(), 11)}));
        SkinnedScreen *help = run.screens().screen(ScreenNames::help());
        QVERIFY(help && help->isVisible());
        QCOMPARE(visiblePictures(help), QList<int>{1});

        QVERIFY(pressAll(run, {on(ScreenNames::help(), 1)}));
        QCOMPARE(run.states(), QStringLiteral("SLULLLL"));
        QCOMPARE(visiblePictures(menu), (QList<int>{1, 2, 3, 4, 9, 11, 16, 18}));
    }
}

void TestNavigation::categoryButtonsTopToBottom()
{
    ShellFixture run;
    QVERIFY(run.start());
    const SkinnedScreen *categories = run.screens().screen(ScreenNames::categoryMenu());
    QVERIFY(categories);
    // Commands, heroes, buildings, units from the top, each leading to its editor.
    const QList<int> buttons{1, 3, 5, 7};
    for (int i = 1; i < buttons.size(); ++i)
        QVERIFY(Pointer::centreOf(categories, buttons[i - 1]).y() <
                Pointer::centreOf(categories, buttons[i]).y());
}

void TestNavigation::closeRequestsTakeTheScreensOwnWayOut_data()
{
    using namespace ScreenNames;
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("states");

    const Press orc = on(mainMenu(), 1);
    QTest::newRow("help") << QList<Press>{on(mainMenu(), 11)} << help() << "SLULLLL";
    QTest::newRow("category menu") << QList<Press>{orc} << categoryMenu() << "SLLLLLL";
    QTest::newRow("editor") << QList<Press>{orc, on(categoryMenu(), 1)} << commands() << "LSLULLL";
}

void TestNavigation::closeRequestsTakeTheScreensOwnWayOut()
{
    QFETCH(QList<Press>, presses);
    QFETCH(QString, closed);
    QFETCH(QString, states);

    ShellFixture run;
    QVERIFY(run.start());
    QVERIFY(pressAll(run, presses));
    SkinnedScreen *screen = run.screens().screen(closed);
    QVERIFY(screen && screen->isVisible());

    // What Alt+F4 or a window manager's close button sends.
    QVERIFY(!run.screens().window()->close());
    QCOMPARE(run.states(), states);
    QCOMPARE(ShellFixture::visibleScreens(), 1);
    QCOMPARE(run.quits(), 0);
}

void TestNavigation::everyRaceLeadsToItsEditors_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<int>("button"); // on the main menu

    QTest::newRow("兽族") << "orc" << 1;
    QTest::newRow("人族") << "human" << 4;
    QTest::newRow("不死") << "undead" << 2;
    QTest::newRow("精灵") << "nightelf" << 3;
    QTest::newRow("中立") << "neutral" << 16;
}

// Each race button leads to the race's category menu, whose buttons open the
// race's editors, top to bottom commands, heroes, buildings, units; Cancel
// and OK lead back to it, and back to the main menu.
void TestNavigation::everyRaceLeadsToItsEditors()
{
    QFETCH(QString, race);
    QFETCH(int, button);
    const Race *found = Races::byId(race.toLatin1().constData());
    QVERIFY(found);
    const QString menu = QString::fromUtf8(found->menuScreen);

    ShellFixture run;
    QVERIFY(run.start());
    QVERIFY(pressAll(run, {on(ScreenNames::mainMenu(), button)}));
    QCOMPARE(run.screens().state(menu), ScreenState::Shown);
    QCOMPARE(run.screens().screen(menu)->windowTitle(), menu);

    const auto editors = found->menuOrder();
    const int categoryButtons[] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        const QString editor = QString::fromUtf8(editors[i]->screen);
        QVERIFY(pressAll(run, {on(menu, categoryButtons[i])}));
        QCOMPARE(run.screens().state(editor), ScreenState::Shown);
        QCOMPARE(run.screens().state(menu), ScreenState::Unloaded);
        QCOMPARE(ShellFixture::visibleScreens(), 1);
        // OK and Cancel keep their distance from a larger editor's corner.
        const ScreenRect bar = i == 3 ? editorOk(editors[i]->size) : editorCancel(editors[i]->size);
        const QPoint centre(bar.left + bar.width / 2, bar.top + bar.height / 2);
        QVERIFY(pressAll(run, {onEditor(editor, centre)}));
        QCOMPARE(run.screens().state(editor), ScreenState::Unloaded);
        QCOMPARE(run.screens().state(menu), ScreenState::Shown);
    }
    QVERIFY(pressAll(run, {on(menu, 9)}));
    QCOMPARE(run.screens().state(ScreenNames::mainMenu()), ScreenState::Shown);
    QCOMPARE(run.screens().state(menu), ScreenState::Loaded);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QVERIFY(WorkingFolder::exists(QString::fromLatin1(found->units->savedChoicesFile)));
    QVERIFY(run.messages().isEmpty());
}

QTEST_MAIN(TestNavigation)
#include "TestNavigation.moc"
