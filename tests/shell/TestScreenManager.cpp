// The screen manager's four operations and the order of start-up's loads,
// on small screens that record their events.

#include "ShellFixture.h"

#include "PictureDecoder.h"
#include "ProgramRun.h"
#include "ScreenWindow.h"

#include <algorithm>
#include <limits>

class TestScreenManager : public QObject
{
    Q_OBJECT

private slots:
    void loadRunsTheLoadEventOnce();
    void showLoadsFirstAndActivatesEveryTime();
    void hideKeepsUnloadDiscards();
    void problemsOfALoadByShowAreTold();
    void loadWritesWaitForTheFirstFrameOfAShow();
    void startupLoadsInOrderThenClearsTheFlag();
    void resettableScreenIsReusedAsNew();
    void prepareLoadedTakesOneScreenPerPass();
    void aScreenNotLoadedIsPreparedForItsFirstLoad();
    void preparingWaitsAMomentAfterEachFrame();
    void leaveForChangesScreensInOneWindow_data();
    void leaveForChangesScreensInOneWindow();
    void theWindowFollowsItsScreens();
};

namespace {

// Every event of every recording screen, as "name:event".
QStringList events;
// Set while start-up runs: the flag must still be set while the screens load.
bool watchFlag = false;
// How long before the last preparation the window had handed a frame to the
// display, in ms.
qint64 sinceFrameAtPrepare = -1;

class RecordingScreen : public SkinnedScreen
{
public:
    RecordingScreen(const QString &name, QList<FileResult> problems = {},
                    const QSize &size = QSize(40, 30), const QString &background = QString())
        : SkinnedScreen(name, size, background), m_problems(std::move(problems))
    {
        addPicture(1, QRect(0, 0, 10, 10), QString());
        addPicture(2, QRect(0, 0, 10, 10), QString());
        addHoverPair({1, 2, {}, {}});
    }

    QList<FileResult> onLoad() override
    {
        events.append(
            name() + QStringLiteral(":load") +
            (picture(1)->lastMove() == PointerStamp{} ? QString() : QStringLiteral(" (stale)")));
        if (watchFlag && Module1::keysChanged == Module1::False)
            events.append(QStringLiteral("flag cleared too early"));
        return SkinnedScreen::onLoad() + m_problems;
    }
    QList<FileResult> onLoadWrites() override
    {
        if (watchWrites)
            events.append(name() + QStringLiteral(":writes"));
        return writeProblems;
    }
    void onActivated() override { events.append(name() + QStringLiteral(":activated")); }
    // Qt looks through every widget of the window for one to take the
    // keyboard focus when it hides the widget that holds it: a change of
    // screens leaves the focus to the screen it shows.
    bool focusNextPrevChild(bool next) override
    {
        events.append(name() + QStringLiteral(":focus search"));
        return SkinnedScreen::focusNextPrevChild(next);
    }
    void prepare() override
    {
        // Its pictures are decoded before, off the event loop.
        const QStringList files = pictureFiles(Pictures::All);
        const bool decoded = std::all_of(files.cbegin(), files.cend(), PictureDecoder::isReady);
        events.append(name() + QStringLiteral(":prepare") +
                      (decoded ? QString() : QStringLiteral(" (undecoded)")));
        if (const auto *shownIn = qobject_cast<ScreenWindow *>(window()))
            sinceFrameAtPrepare = shownIn->msSinceFrame();
        SkinnedScreen::prepare();
    }

    // Also notes the load's writes, and each first drawing after an event.
    bool watchWrites = false;
    QList<FileResult> writeProblems;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (watchWrites && (events.isEmpty() || events.last() != name() + QStringLiteral(":drawn")))
            events.append(name() + QStringLiteral(":drawn"));
        SkinnedScreen::paintEvent(event);
    }

private:
    QList<FileResult> m_problems;
};

// A screen that may be kept on unload and reset for its next load.
class ResettableScreen : public RecordingScreen
{
public:
    using RecordingScreen::RecordingScreen;

    bool canReset() const override { return true; }
    void reset() override
    {
        events.append(name() + QStringLiteral(":reset"));
        RecordingScreen::reset();
    }
};

void registerRecording(ScreenManager &screens, const QString &name,
                       const QList<FileResult> &problems = {})
{
    screens.registerScreen(
        name, [name, problems](ScreenManager &) { return new RecordingScreen(name, problems); });
}

struct Recording
{
    Recording()
    {
        events.clear();
        MessageBox::setTestHook([this](const MessageBox::Shown &shown) {
            messages.append(shown.text);
            return QMessageBox::Ok;
        });
    }
    ~Recording()
    {
        MessageBox::setTestHook({});
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WorkingFolder folder;
    ScreenManager screens;
    QStringList messages;
};

} // namespace

void TestScreenManager::loadRunsTheLoadEventOnce()
{
    Recording run;
    registerRecording(run.screens, QStringLiteral("a"));
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Unloaded);

    SkinnedScreen *first = run.screens.load(QStringLiteral("a"));
    QVERIFY(first);
    first->highlightPair(first->hoverPairs().first());
    QCOMPARE(run.screens.load(QStringLiteral("a")), first);
    QCOMPARE(events, QStringList{QStringLiteral("a:load")});
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Loaded);
    QCOMPARE(visiblePictures(first), QList<int>{2}); // a second load changed nothing

    QVERIFY(!run.screens.load(QStringLiteral("unknown")));
    QCOMPARE(run.screens.state(QStringLiteral("unknown")), ScreenState::Unloaded);
}

void TestScreenManager::showLoadsFirstAndActivatesEveryTime()
{
    Recording run;
    registerRecording(run.screens, QStringLiteral("a"));
    SkinnedScreen *shown = run.screens.show(QStringLiteral("a"));
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Shown);
    run.screens.hide(QStringLiteral("a"));
    QCOMPARE(run.screens.show(QStringLiteral("a")), shown);
    QCOMPARE(events, (QStringList{QStringLiteral("a:load"), QStringLiteral("a:activated"),
                                  QStringLiteral("a:activated")}));
}

void TestScreenManager::hideKeepsUnloadDiscards()
{
    Recording run;
    registerRecording(run.screens, QStringLiteral("a"));
    QPointer<SkinnedScreen> first = run.screens.show(QStringLiteral("a"));
    first->highlightPair(first->hoverPairs().first());

    run.screens.hide(QStringLiteral("a"));
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Loaded);
    QCOMPARE(visiblePictures(first), QList<int>{2});

    run.screens.unload(QStringLiteral("a"));
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Unloaded);
    QVERIFY(!run.screens.screen(QStringLiteral("a")));
    QTRY_VERIFY(first.isNull());

    SkinnedScreen *second = run.screens.show(QStringLiteral("a"));
    QVERIFY(second);
    QCOMPARE(visiblePictures(second), QList<int>{1});
    QCOMPARE(events.count(QStringLiteral("a:load")), 2);
}

void TestScreenManager::problemsOfALoadByShowAreTold()
{
    Recording run;
    registerRecording(run.screens, QStringLiteral("quiet"),
                      {FileResult::success(QStringLiteral("fine.dat"))});
    registerRecording(run.screens, QStringLiteral("broken"),
                      {FileResult::failure(FileResult::Problem::CannotRead, QStringLiteral("x.dat"),
                                           FileResult::Cause::Unknown, 5)});

    run.screens.show(QStringLiteral("quiet"));
    QVERIFY(run.messages.isEmpty());

    QList<FileResult> problems;
    run.screens.load(QStringLiteral("broken"), &problems);
    QCOMPARE(problems.size(), 1);
    QVERIFY(run.messages.isEmpty()); // a plain load leaves the telling to its caller

    run.screens.unload(QStringLiteral("broken"));
    run.screens.show(QStringLiteral("broken"));
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.first().contains(QStringLiteral("x.dat")));
    QVERIFY(run.messages.first().contains(QStringLiteral("未知错误（代码 5）")));
}

void TestScreenManager::loadWritesWaitForTheFirstFrameOfAShow()
{
    Recording run;
    const FileResult unwritable = FileResult::failure(
        FileResult::Problem::CannotWrite, QStringLiteral("w.dat"), FileResult::Cause::Unknown, 7);
    run.screens.registerScreen(QStringLiteral("a"), [unwritable](ScreenManager &) {
        auto *screen = new RecordingScreen(QStringLiteral("a"));
        screen->watchWrites = true;
        screen->writeProblems = {unwritable};
        return screen;
    });
    registerRecording(run.screens, QStringLiteral("b"));

    // A plain load writes at once and hands the problem to its caller.
    QList<FileResult> problems;
    run.screens.load(QStringLiteral("a"), &problems);
    QCOMPARE(events, (QStringList{QStringLiteral("a:load"), QStringLiteral("a:writes")}));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().fileName, QStringLiteral("w.dat"));
    run.screens.unload(QStringLiteral("a"));

    // A load that shows the screen writes once the screen has been drawn,
    // and still tells what could not be written.
    events.clear();
    run.screens.show(QStringLiteral("b"));
    QVERIFY(QTest::qWaitForWindowExposed(run.screens.window()));
    run.screens.leaveFor(QStringLiteral("b"), ScreenManager::Leaving::Hide, QStringLiteral("a"));
    const QStringList afterB = events.mid(events.indexOf(QStringLiteral("a:load")));
    QCOMPARE(afterB, (QStringList{QStringLiteral("a:load"), QStringLiteral("a:activated"),
                                  QStringLiteral("a:drawn"), QStringLiteral("a:writes")}));
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.first().contains(QStringLiteral("w.dat")));

    // Shown again without a load: nothing more to write.
    events.clear();
    run.screens.leaveFor(QStringLiteral("a"), ScreenManager::Leaving::Hide, QStringLiteral("b"));
    run.screens.leaveFor(QStringLiteral("b"), ScreenManager::Leaving::Hide, QStringLiteral("a"));
    QVERIFY2(!events.contains(QStringLiteral("a:writes")), qPrintable(events.join(' ')));
}

void TestScreenManager::startupLoadsInOrderThenClearsTheFlag()
{
    Recording run;
    const QString names[] = {ScreenNames::categoryMenu(), ScreenNames::help(),
                             ScreenNames::commands(),     ScreenNames::heroes(),
                             ScreenNames::units(),        ScreenNames::buildings()};
    for (const QString &name : names)
        registerRecording(run.screens, name);
    Module1::keysChanged = Module1::True;

    watchFlag = true;
    const QList<FileResult> problems = startProgram(run.screens);
    watchFlag = false;
    QVERIFY(problems.isEmpty());
    QCOMPARE(events, (QStringList{
                         ScreenNames::heroes() + QStringLiteral(":load"),
                         ScreenNames::commands() + QStringLiteral(":load"),
                         ScreenNames::buildings() + QStringLiteral(":load"),
                         ScreenNames::units() + QStringLiteral(":load"),
                         ScreenNames::help() + QStringLiteral(":load"),
                         ScreenNames::categoryMenu() + QStringLiteral(":load"),
                     }));
    QCOMPARE(Module1::keysChanged, Module1::False);
    for (const QString &name : names)
        QCOMPARE(run.screens.state(name), ScreenState::Loaded);
}

void TestScreenManager::resettableScreenIsReusedAsNew()
{
    Recording run;
    int built = 0;
    run.screens.registerScreen(QStringLiteral("a"), [&built](ScreenManager &) {
        ++built;
        return new ResettableScreen(QStringLiteral("a"));
    });
    QPointer<SkinnedScreen> first = run.screens.show(QStringLiteral("a"));
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // The pointer lights the pair, as a user's would.
    QTest::mouseMove(windowOf(first), inWindow(first, first->picture(1)->geometry().center()));
    QCOMPARE(visiblePictures(first), QList<int>{2});

    // Unloaded, it is gone from the manager's view but kept out of sight.
    run.screens.unload(QStringLiteral("a"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Unloaded);
    QVERIFY(!run.screens.screen(QStringLiteral("a")));
    QVERIFY(first && !first->isVisible());

    // The next show resets it, then loads it as a new one.
    QCOMPARE(run.screens.show(QStringLiteral("a")), first.data());
    QCOMPARE(built, 1);
    QCOMPARE(visiblePictures(first), QList<int>{1});
    QCOMPARE(events, (QStringList{QStringLiteral("a:load"), QStringLiteral("a:activated"),
                                  QStringLiteral("a:reset"), QStringLiteral("a:load"),
                                  QStringLiteral("a:activated")}));
    QCOMPARE(ShellFixture::visibleWindows(), 1);

    // The end of the run discards kept screens too.
    run.screens.unload(QStringLiteral("a"));
    run.screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

void TestScreenManager::prepareLoadedTakesOneScreenPerPass()
{
    Recording run;
    for (const char *name : {"a", "b", "c"})
        registerRecording(run.screens, QString::fromLatin1(name));
    for (const char *name : {"a", "b", "c"})
        run.screens.load(QString::fromLatin1(name));
    run.screens.show(QStringLiteral("b"));
    events.clear();

    run.screens.prepareLoaded({QStringLiteral("c")});
    QVERIFY(events.isEmpty()); // nothing before the event loop runs
    // Nor in the moment after the frame of the show.
    QTest::qSleep(ScreenManager::kQuietAfterFrameMs + 10);
    QCoreApplication::processEvents();
    QCOMPARE(events, QStringList{QStringLiteral("c:prepare")});
    QTRY_COMPARE(events, (QStringList{QStringLiteral("c:prepare"), QStringLiteral("a:prepare"),
                                      QStringLiteral("b:prepare")}));
    for (const char *name : {"a", "b", "c"})
        QVERIFY(run.screens.screen(QString::fromLatin1(name))->isPrepared());
    // A prepared screen is not prepared again, and being prepared changed
    // nothing the user sees.
    run.screens.prepareLoaded();
    QTest::qWait(20);
    QCOMPARE(events.size(), 3);
    QCOMPARE(run.screens.state(QStringLiteral("a")), ScreenState::Loaded);
    QCOMPARE(run.screens.state(QStringLiteral("b")), ScreenState::Shown);
    QCOMPARE(visiblePictures(run.screens.screen(QStringLiteral("a"))), QList<int>{1});
}

void TestScreenManager::aScreenNotLoadedIsPreparedForItsFirstLoad()
{
    Recording run;
    int built = 0;
    run.screens.registerScreen(QStringLiteral("painted"), [&built](ScreenManager &) {
        ++built;
        return new ResettableScreen(QStringLiteral("painted"), {}, QSize(40, 30),
                                    QStringLiteral(":/art/human_units_background.jpg"));
    });
    run.screens.prepare({QStringLiteral("painted")});
    QTRY_COMPARE(events, QStringList{QStringLiteral("painted:prepare")});
    QCOMPARE(built, 1);
    QCOMPARE(run.screens.state(QStringLiteral("painted")), ScreenState::Unloaded);

    // Its first load takes it as it is: reset, not built again.
    QVERIFY(run.screens.show(QStringLiteral("painted")));
    QCOMPARE(built, 1);
    QCOMPARE(events,
             (QStringList{QStringLiteral("painted:prepare"), QStringLiteral("painted:reset"),
                          QStringLiteral("painted:load"), QStringLiteral("painted:activated")}));
}

void TestScreenManager::preparingWaitsAMomentAfterEachFrame()
{
    Recording run;
    for (const char *name : {"a", "b"})
        registerRecording(run.screens, QString::fromLatin1(name));
    for (const char *name : {"a", "b"})
        run.screens.load(QString::fromLatin1(name));
    auto *window = qobject_cast<ScreenWindow *>(run.screens.window());
    QVERIFY(window);
    run.screens.show(QStringLiteral("a"));
    QVERIFY(window->msSinceFrame() != std::numeric_limits<qint64>::max());
    events.clear();
    sinceFrameAtPrepare = -1;

    // A frame while the step waits (a hover, say) makes it wait again.
    run.screens.prepare({QStringLiteral("b")});
    QCoreApplication::processEvents();
    QTest::qSleep(ScreenManager::kQuietAfterFrameMs - 20);
    window->update();
    window->drawNow();
    QTRY_COMPARE(events, QStringList{QStringLiteral("b:prepare")});
    QVERIFY2(sinceFrameAtPrepare >= ScreenManager::kQuietAfterFrameMs,
             qPrintable(QString::number(sinceFrameAtPrepare)));
}

// Records the screens and the window going on and off the display, in order.
// Notes each screen and the window shown or hidden, and each draw of a screen.
class ScreenEventLog : public QObject
{
public:
    explicit ScreenEventLog(const QWidget *window) : m_window(window) {}
    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool screen = qobject_cast<SkinnedScreen *>(watched);
        const QString who = screen ? watched->objectName() : QStringLiteral("window");
        if (screen && event->type() == QEvent::Paint)
            log.append(who + QStringLiteral(" drawn"));
        if ((screen || watched == m_window) &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            log.append(who + (event->type() == QEvent::Show ? QStringLiteral(" on")
                                                            : QStringLiteral(" off")));
        return false;
    }

private:
    const QWidget *m_window;
};

void TestScreenManager::leaveForChangesScreensInOneWindow_data()
{
    QTest::addColumn<bool>("unload");
    QTest::newRow("hide") << false;
    QTest::newRow("unload") << true;
}

// The states change as hide or unload, then show, inside the one window,
// which stays on the display throughout and takes the new screen's shape and
// title; the new screen is drawn once, in the change's own frame; a problem
// of the new screen's load is told when the old one is gone.
void TestScreenManager::leaveForChangesScreensInOneWindow()
{
    QFETCH(bool, unload);
    Recording run;
    registerRecording(run.screens, QStringLiteral("a"));
    registerRecording(run.screens, QStringLiteral("b"),
                      {FileResult::failure(FileResult::Problem::CannotRead, QStringLiteral("x.dat"),
                                           FileResult::Cause::Unknown, 5)});
    QPointer<SkinnedScreen> a = run.screens.show(QStringLiteral("a"));
    QWidget *window = run.screens.window();
    QVERIFY(a && a->window() == window && QTest::qWaitForWindowExposed(window));
    ScreenEventLog shown(window);
    qApp->installEventFilter(&shown);
    QStringList statesWhenTold;
    MessageBox::setTestHook([&](const MessageBox::Shown &) {
        statesWhenTold.append(QString::number(ShellFixture::visibleScreens()));
        return QMessageBox::Ok;
    });
    events.clear();

    SkinnedScreen *b = run.screens.leaveFor(
        QStringLiteral("a"), unload ? ScreenManager::Leaving::Unload : ScreenManager::Leaving::Hide,
        QStringLiteral("b"));
    const QStringList inTheChange{QStringLiteral("a off"), QStringLiteral("b on"),
                                  QStringLiteral("b drawn")};
    QCOMPARE(shown.log, inTheChange);
    // What Qt posted while showing it draws nothing more.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&shown);
    QCOMPARE(shown.log, inTheChange);
    QVERIFY(b && b->isVisible());
    QCOMPARE(b->window(), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("b"));
    QCOMPARE(window->mask(), QRegion(b->geometry()));
    QCOMPARE(ShellFixture::visibleWindows(), 1);
    QCOMPARE(events, (QStringList{QStringLiteral("b:load"), QStringLiteral("b:activated")}));
    QCOMPARE(statesWhenTold, QStringList{QStringLiteral("1")});
    QCOMPARE(run.screens.state(QStringLiteral("a")),
             unload ? ScreenState::Unloaded : ScreenState::Loaded);
    QCOMPARE(run.screens.state(QStringLiteral("b")), ScreenState::Shown);
    if (unload)
        QTRY_VERIFY(a.isNull());
    else
        QCOMPARE(run.screens.screen(QStringLiteral("a")), a.data());
}

// A small screen shown after a larger one lies centred in the window, which
// shows only that screen; a close from the window system is the shown
// screen's to answer; with no screen shown the window goes too.
void TestScreenManager::theWindowFollowsItsScreens()
{
    Recording run;
    run.screens.registerScreen(QStringLiteral("large"), [](ScreenManager &) {
        return new RecordingScreen(QStringLiteral("large"), {}, QSize(80, 60));
    });
    registerRecording(run.screens, QStringLiteral("small"));
    // Loaded hidden, the large screen takes no room yet: the window appears
    // at the size of the one it shows.
    run.screens.load(QStringLiteral("large"));
    SkinnedScreen *small = run.screens.show(QStringLiteral("small"));
    QWidget *window = run.screens.window();
    QVERIFY(small && QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(40, 30));
    QCOMPARE(small->geometry(), QRect(0, 0, 40, 30));
    QCOMPARE(window->mask(), QRegion(0, 0, 40, 30));
    QCOMPARE(window->windowTitle(), QStringLiteral("small"));

    int closes = 0;
    small->setCloseAction([&closes] { ++closes; });
    QVERIFY(!window->close());
    QCOMPARE(closes, 1);
    QVERIFY(window->isVisible() && small->isVisible());

    // Shown, it grows the window; the small one sits in the middle.
    run.screens.hide(QStringLiteral("small"));
    QVERIFY(!window->isVisible());
    QVERIFY(run.screens.show(QStringLiteral("large")));
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), QSize(80, 60));
    QCOMPARE(small->geometry(), QRect(20, 15, 40, 30));
    QCOMPARE(window->mask(), QRegion(0, 0, 80, 60));
    QCOMPARE(window->windowTitle(), QStringLiteral("large"));

    // A larger screen made ready while one is shown leaves the window as it
    // is, under the player's pointer; shown, it grows the window, all of
    // them centred in it, the window centred on the display.
    run.screens.registerScreen(QStringLiteral("larger"), [](ScreenManager &) {
        return new RecordingScreen(QStringLiteral("larger"), {}, QSize(120, 90));
    });
    SkinnedScreen *large = run.screens.screen(QStringLiteral("large"));
    const QPoint onDisplay = large->mapToGlobal(QPoint(0, 0));
    run.screens.load(QStringLiteral("larger"));
    run.screens.prepare({QStringLiteral("larger")});
    QTRY_VERIFY(run.screens.screen(QStringLiteral("larger"))->isPrepared());
    QCOMPARE(window->size(), QSize(80, 60));
    QCOMPARE(large->mapToGlobal(QPoint(0, 0)), onDisplay);
    run.screens.leaveFor(QStringLiteral("large"), ScreenManager::Leaving::Hide,
                         QStringLiteral("larger"));
    QCOMPARE(window->size(), QSize(120, 90));
    QCOMPARE(large->geometry(), QRect(20, 15, 80, 60));
    QCOMPARE(window->mask(), QRegion(0, 0, 120, 90));
    // Back to the large one: it shows where it showed before.
    run.screens.leaveFor(QStringLiteral("larger"), ScreenManager::Leaving::Hide,
                         QStringLiteral("large"));
    QCOMPARE(window->mask(), QRegion(20, 15, 80, 60));
    QVERIFY((large->mapToGlobal(QPoint(0, 0)) - onDisplay).manhattanLength() <= 2);
}

QTEST_MAIN(TestScreenManager)
#include "TestScreenManager.moc"
