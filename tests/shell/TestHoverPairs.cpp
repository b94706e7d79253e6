// Hover pairs on the real main menu and on a small screen built for the
// routing cases: which picture takes the pointer, what reacts to clicks.

#include "ShellFixture.h"

#include <QCursor>
#include <QLineEdit>

#include <utility>

class TestHoverPairs : public QObject
{
    Q_OBJECT

private slots:
    void mainMenuWorkedExample();
    void plateToPlate_data();
    void plateToPlate();
    void shownAgainLightsOnlyUnderThePointer_data();
    void shownAgainLightsOnlyUnderThePointer();
    void companionAbsorbsMovement();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void clickOnNormalPictureBeforeMovement();
    void clickWithoutMovingOntoTheButton_data();
    void clickWithoutMovingOntoTheButton();
    void topmostVisiblePictureTakesMovement();
    void entryBoxAbsorbsMovement();
    void ownHoverSettingsOrder();
    void pointerLeftToItsOwnMovement();
    void aGrabHeldElsewhereIsKept();
};

namespace {

const QList<int> kMainMenuAtRest{1, 2, 3, 4, 9, 11, 16, 18};

// A screen with one pair (1 -> 2), a title picture 3 lying over part of the
// pair, a second pair (4 -> 5) with companion 6 apart from it, and an entry
// box; the rest is bare surface.
std::unique_ptr<SkinnedScreen> makeRoutingScreen(int *actions)
{
    auto screen =
        std::make_unique<SkinnedScreen>(QStringLiteral("routing"), QSize(300, 200), QString());
    screen->addPicture(1, QRect(10, 10, 100, 40), QString());
    screen->addPicture(2, QRect(10, 10, 100, 40), QString());
    screen->addPicture(3, QRect(80, 20, 100, 40), QString());
    screen->addPicture(4, QRect(10, 150, 60, 30), QString());
    screen->addPicture(5, QRect(10, 150, 60, 30), QString());
    screen->addPicture(6, QRect(150, 100, 40, 60), QString());
    screen->addHoverPair({1, 2, {}, [actions] { ++*actions; }});
    screen->addHoverPair({4, 5, {6}, {}});
    auto *box = new QLineEdit(screen.get());
    box->setGeometry(200, 100, 25, 18);
    SkinnedScreen::absorbPointer(box);
    screen->resetHover();
    screen->show();
    if (QTest::qWaitForWindowExposed(screen.get()))
        QTest::mouseMove(windowOf(screen.get()),
                         inWindow(screen.get(), QPoint(0, 0))); // bare surface
    return screen;
}

// Every enter and leave event Qt delivers while it lives, as "Enter 2" or
// "Leave 1" for pictures and the object's name for other widgets.
class EnterLeaveLog : public QObject
{
public:
    EnterLeaveLog() { QCoreApplication::instance()->installEventFilter(this); }
    QStringList take() { return std::exchange(m_events, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            const auto *picture = qobject_cast<Picture *>(watched);
            m_events.append(QStringLiteral("%1 %2").arg(
                event->type() == QEvent::Enter ? QStringLiteral("Enter") : QStringLiteral("Leave"),
                picture ? QString::number(picture->number()) : watched->objectName()));
        }
        return false;
    }

private:
    QStringList m_events;
};

} // namespace

void TestHoverPairs::mainMenuWorkedExample()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    QCOMPARE(visiblePictures(menu), kMainMenuAtRest);

    Pointer::moveTo(menu, Pointer::centreOf(menu, 2));
    QCOMPARE(visiblePictures(menu), (QList<int>{1, 3, 4, 6, 9, 11, 16, 18}));

    // Still over the twin, even when moving on it.
    Pointer::moveTo(menu, Pointer::centreOf(menu, 2) + QPoint(3, 1));
    QCOMPARE(visiblePictures(menu), (QList<int>{1, 3, 4, 6, 9, 11, 16, 18}));

    Pointer::moveTo(menu, QPoint(200, 360)); // below the race buttons
    QCOMPARE(visiblePictures(menu), kMainMenuAtRest);

    // The neutral buildings' plate in the title's band, without a companion.
    Pointer::moveTo(menu, Pointer::centreOf(menu, 16));
    QCOMPARE(visiblePictures(menu), (QList<int>{1, 2, 3, 4, 9, 11, 17, 18}));
    Pointer::moveTo(menu, QPoint(200, 360));
    QCOMPARE(visiblePictures(menu), kMainMenuAtRest);
}

// Straight from one plate onto the next, with no movement seen over the bare
// surface between them (plates that touch, or a quick move the display
// reports only where it ends): the plate left goes out, the new one lights.
void TestHoverPairs::plateToPlate_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<int>>("plates"); // the normal pictures, in the order visited
    QTest::newRow("main menu: neutral, grid") << ScreenNames::mainMenu() << QList<int>{16, 18};
    QTest::newRow("main menu: Orc, help, close, Orc")
        << ScreenNames::mainMenu() << QList<int>{1, 11, 9, 1};
    QTest::newRow("neutral menu: items, heroes, buildings, units, back")
        << QStringLiteral("中立菜单") << QList<int>{1, 3, 5, 7, 9};
    QTest::newRow("Orc menu: units up to commands")
        << ScreenNames::categoryMenu() << QList<int>{7, 5, 3, 1};
}

void TestHoverPairs::plateToPlate()
{
    QFETCH(QString, screen);
    QFETCH(QList<int>, plates);
    ShellFixture run;
    SkinnedScreen *shown = run.start();
    QVERIFY(shown);
    if (screen != ScreenNames::mainMenu()) {
        shown =
            run.screens().leaveFor(ScreenNames::mainMenu(), ScreenManager::Leaving::Hide, screen);
        QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
    }
    Pointer::moveTo(shown, QPoint(0, 0)); // the bare surface
    const QList<int> atRest = visiblePictures(shown);

    for (int normal : plates) {
        Pointer::moveTo(shown, Pointer::centreOf(shown, normal));
        // At rest, but this plate swapped for its twin.
        const HoverPair *lit = nullptr;
        for (const HoverPair &pair : shown->hoverPairs()) {
            if (pair.normal == normal)
                lit = &pair;
        }
        QVERIFY(lit);
        QList<int> expected = atRest;
        expected.removeOne(normal);
        expected.append(lit->twin);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(visiblePictures(shown), expected);
    }

    Pointer::moveTo(shown, QPoint(0, 0));
    QCOMPARE(visiblePictures(shown), atRest);
}

// A screen shown again: the buttons lit before go out, and the one the
// pointer rests on lights.
void TestHoverPairs::shownAgainLightsOnlyUnderThePointer_data()
{
    QTest::addColumn<int>("under"); // the picture the pointer rests on, 0 for none
    QTest::addColumn<QList<int>>("visible");
    QTest::newRow("on the help button") << 11 << QList<int>{1, 2, 3, 4, 9, 12, 16, 18};
    QTest::newRow("on the Orc's button") << 1 << QList<int>{2, 3, 4, 5, 9, 11, 16, 18};
    QTest::newRow("on the neutral button") << 16 << QList<int>{1, 2, 3, 4, 9, 11, 17, 18};
    QTest::newRow("on the grid button") << 18 << QList<int>{1, 2, 3, 4, 9, 11, 16, 19};
    QTest::newRow("on the bare surface") << 0 << kMainMenuAtRest;
}

void TestHoverPairs::shownAgainLightsOnlyUnderThePointer()
{
    QFETCH(int, under);
    QFETCH(QList<int>, visible);
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    // Two buttons lit, whatever lit them.
    menu->highlightPair(menu->hoverPairs().at(0));
    menu->highlightPair(menu->hoverPairs().at(3));
    QCOMPARE(visiblePictures(menu), (QList<int>{2, 4, 5, 8, 9, 11, 16, 18}));

    menu->lightOnlyUnder(under ? Pointer::centreOf(menu, under) : QPoint(200, 360));
    QCOMPARE(visiblePictures(menu), visible);
    // Outside the screen, nothing is lit.
    menu->lightOnlyUnder(QPoint(-20, 500));
    QCOMPARE(visiblePictures(menu), kMainMenuAtRest);
}

void TestHoverPairs::companionAbsorbsMovement()
{
    int actions = 0;
    const auto screen = makeRoutingScreen(&actions);
    SkinnedScreen *s = screen.get();
    Pointer::moveTo(s, Pointer::centreOf(s, 4));
    QCOMPARE(visiblePictures(s), (QList<int>{1, 3, 5, 6}));

    // Landing on the companion without crossing the surface keeps both on.
    Pointer::moveTo(s, Pointer::centreOf(s, 6));
    QCOMPARE(visiblePictures(s), (QList<int>{1, 3, 5, 6}));

    Pointer::moveTo(s, QPoint(250, 190)); // bare surface
    QCOMPARE(visiblePictures(s), (QList<int>{1, 3, 4}));
}

void TestHoverPairs::clicksThatDoNothing_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("target"); // the picture clicked once the pair is on
    QTest::addColumn<QList<int>>("highlighted");

    QTest::newRow("a twin without action") << 4 << 5 << QList<int>{1, 3, 5, 6};
    QTest::newRow("a companion") << 4 << 6 << QList<int>{1, 3, 5, 6};
    QTest::newRow("a picture outside any pair") << 4 << 3 << QList<int>{1, 3, 5, 6};
}

void TestHoverPairs::clicksThatDoNothing()
{
    QFETCH(int, normal);
    QFETCH(int, target);
    QFETCH(QList<int>, highlighted);

    int actions = 0;
    const auto screen = makeRoutingScreen(&actions);
    SkinnedScreen *s = screen.get();
    Pointer::moveTo(s, Pointer::centreOf(s, normal));
    Pointer::clickAt(s, Pointer::centreOf(s, target));

    QCOMPARE(visiblePictures(s), highlighted);
    QCOMPARE(actions, 0);
}

void TestHoverPairs::clickOnNormalPictureBeforeMovement()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    // The pointer rests on the Orc button when the screen comes up normal.
    const QPoint orc = Pointer::centreOf(menu, 1);
    Pointer::moveTo(menu, orc);
    menu->resetHover();

    Pointer::clickAt(menu, orc);
    QCOMPARE(visiblePictures(menu), kMainMenuAtRest);
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));
}

void TestHoverPairs::clickWithoutMovingOntoTheButton_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<QString>("states"); // after a second click, once the pointer is on it
    QTest::newRow("Orc") << 1 << QStringLiteral("LSLLLLL");
    QTest::newRow("help") << 11 << QStringLiteral("LLSLLLL");
    QTest::newRow("close") << 9 << QStringLiteral("UUUUUUU");
}

void TestHoverPairs::clickWithoutMovingOntoTheButton()
{
    QFETCH(int, normal);
    QFETCH(QString, states);

    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    // The pointer rests on the bare corner; the button is pressed straight
    // away, with no movement onto it before. The press brings its own
    // movement, which lights the button, but the click does nothing.
    const QPoint button = Pointer::centreOf(menu, normal);
    Pointer::clickAt(menu, button);
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));
    QCOMPARE(run.quits(), 0);
    QVERIFY(!menu->picture(normal)->isVisible());

    // Now that the pointer is on the lit button, a click acts.
    Pointer::clickAt(menu, button);
    QCOMPARE(run.states(), states);
}

void TestHoverPairs::topmostVisiblePictureTakesMovement()
{
    int actions = 0;
    auto screen = makeRoutingScreen(&actions);
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    const QPoint overlap(90, 30);
    const QPoint pairOnly(20, 30);

    // The title picture lies over the pair there and takes the movement.
    Pointer::moveTo(screen.get(), overlap);
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{1, 3, 4}));

    // Hidden, it takes nothing: the normal picture under it does.
    screen->picture(3)->hide();
    Pointer::moveTo(screen.get(), overlap + QPoint(5, 5));
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{2, 4}));

    Pointer::clickAt(screen.get(), pairOnly);
    QCOMPARE(actions, 1);

    Pointer::moveTo(screen.get(), QPoint(250, 180));
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{1, 4}));
    // A click on the bare surface does nothing.
    Pointer::clickAt(screen.get(), QPoint(250, 180));
    QCOMPARE(actions, 1);
}

void TestHoverPairs::entryBoxAbsorbsMovement()
{
    int actions = 0;
    auto screen = makeRoutingScreen(&actions);
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    Pointer::moveTo(screen.get(), QPoint(20, 30));
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{2, 3, 4}));

    Pointer::moveTo(screen.get(), QPoint(210, 108)); // the entry box
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{2, 3, 4}));
    Pointer::moveTo(screen.get(), QPoint(150, 40)); // the title picture alone
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{2, 3, 4}));

    Pointer::moveTo(screen.get(), QPoint(250, 180));
    QCOMPARE(visiblePictures(screen.get()), (QList<int>{1, 3, 4}));
}

void TestHoverPairs::ownHoverSettingsOrder()
{
    SkinnedScreen screen(QStringLiteral("settings"), QSize(100, 100), QString());
    for (int number = 1; number <= 3; ++number)
        screen.addPicture(number, QRect(0, 0, 10, 10), QString());
    screen.setHoverSettings({{2, false}, {1, true}, {3, true}});
    screen.addHoverPair({1, 2, {}, {}});
    screen.picture(1)->hide();
    screen.picture(3)->hide();

    screen.resetHover();
    QCOMPARE(visiblePictures(&screen), (QList<int>{1, 3}));
}

// Lighting a button and changing screens hide and show widgets under the
// pointer. Qt would send those widgets enter and leave events, asking the
// display where the pointer is for each: a round trip to the X server while
// the player waits. The pointer's own next movement brings them instead, and
// the mouse is free again after each step.
void TestHoverPairs::pointerLeftToItsOwnMovement()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    // The display's pointer goes along, as Qt would find it there.
    const auto moveTo = [menu](const QPoint &pos) {
        QCursor::setPos(menu->mapToGlobal(pos));
        Pointer::moveTo(menu, pos);
    };
    moveTo(QPoint(200, 360)); // the bare surface
    EnterLeaveLog log;

    // Onto the Orc's button: its lit twin shows, unannounced.
    const QPoint orc = Pointer::centreOf(menu, 1);
    moveTo(orc);
    QCOMPARE(visiblePictures(menu), (QList<int>{2, 3, 4, 5, 9, 11, 16, 18}));
    QCOMPARE(log.take(), QStringList{QStringLiteral("Enter 1")});
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    // The next movement finds the twin under the pointer.
    moveTo(orc + QPoint(1, 0));
    QCOMPARE(log.take(), (QStringList{QStringLiteral("Leave 1"), QStringLiteral("Enter 5")}));

    // The click changes screens: the menu hides, the race menu shows.
    Pointer::clickAt(menu, orc + QPoint(1, 0));
    QCOMPARE(run.states(), QStringLiteral("LSLLLLL"));
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

// A grab some other widget holds, as a box's menu does, outlasts the
// lighting of buttons.
void TestHoverPairs::aGrabHeldElsewhereIsKept()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    QWidget holder;
    holder.grabMouse();
    menu->lightOnlyUnder(Pointer::centreOf(menu, 1));
    QCOMPARE(visiblePictures(menu), (QList<int>{2, 3, 4, 5, 9, 11, 16, 18}));
    QCOMPARE(QWidget::mouseGrabber(), &holder);
    holder.releaseMouse();
}

QTEST_MAIN(TestHoverPairs)
#include "TestHoverPairs.moc"
