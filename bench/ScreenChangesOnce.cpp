// The program's own work in every screen change, counted by callgrind: the
// real screens on the offscreen platform, started as main() starts them, and
// the journey of bench/ScreenChangeProbe.cpp clicked through in process.
// Under valgrind --tool=callgrind each change is dumped on its own, named
// after it (bench/callgrind.sh sums them up); run plainly it just walks.
#include "ProgramSetup.h"
#include "Race.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"
#include "SkinnedScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>

namespace {

// Counts paint events per screen, to know when a change has shown its frame.
class PaintWatch : public QObject
{
public:
    bool painted(QObject *screen) const { return m_painted.contains(screen); }
    void clear() { m_painted.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<SkinnedScreen *>(watched))
            m_painted.insert(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    QSet<QObject *> m_painted;
};

struct Step
{
    QString from;
    int picture; // the button's normal picture
    QString to;
    const char *button;
};

QList<Step> journey()
{
    using namespace ScreenNames;
    const Step toMenu{mainMenu(), 1, categoryMenu(), "orc"};
    const Step back{categoryMenu(), 9, mainMenu(), "back"};
    const Step toHelp{mainMenu(), 11, help(), "help"};
    const Step helpClose{help(), 1, mainMenu(), "close"};
    QList<Step> steps{toMenu, back, toHelp, helpClose, toHelp, helpClose, toMenu};
    struct Editor
    {
        QString name;
        int button;
        int ok;
        int cancel;
    };
    const Editor editors[] = {
        {commands(), 1, 8, 10}, {heroes(), 3, 2, 4}, {buildings(), 5, 2, 4}, {units(), 7, 2, 4}};
    for (int round = 0; round < 2; ++round) {
        for (int e = 0; e < 4; ++e) {
            const Editor &editor = editors[e];
            steps.append({categoryMenu(), editor.button, editor.name, "editor"});
            const bool ok = (e + round) % 2 == 1;
            steps.append({editor.name, ok ? editor.ok : editor.cancel, categoryMenu(),
                          ok ? "ok" : "cancel"});
        }
    }
    steps.append(back);
    // The neutral buildings' menu and editors: the plate in the title's band,
    // then each editor left once by Cancel and once by OK. Their editors
    // number their pictures as every race's but the Orc's.
    const QString neutralMenu = QStringLiteral("中立菜单");
    steps.append({mainMenu(), 16, neutralMenu, "neutral"});
    const Editor neutral[] = {{QStringLiteral("中立物品"), 1, 2, 4},
                              {QStringLiteral("中立英雄"), 3, 2, 4},
                              {QStringLiteral("中立建筑"), 5, 2, 4},
                              {QStringLiteral("中立单位"), 7, 2, 4}};
    for (int round = 0; round < 2; ++round) {
        for (int e = 0; e < 4; ++e) {
            const Editor &editor = neutral[e];
            steps.append({neutralMenu, editor.button, editor.name, "editor"});
            const bool ok = (e + round) % 2 == 1;
            steps.append(
                {editor.name, ok ? editor.ok : editor.cancel, neutralMenu, ok ? "ok" : "cancel"});
        }
    }
    steps.append({neutralMenu, 9, mainMenu(), "back"});
    return steps;
}

void processUntil(const std::function<bool()> &done, qint64 limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PaintWatch watch;
    app.installEventFilter(&watch);
    setUpApplication();

    ScreenManager screens;
    CALLGRIND_ZERO_STATS;
    startScreens(screens);
    SkinnedScreen *menu = screens.screen(ScreenNames::mainMenu());
    processUntil([&] { return watch.painted(menu); });
    CALLGRIND_DUMP_STATS_AT("start-up");
    // What the program does in idle time after the first frame, before the
    // first click can come (under valgrind, wall time runs far slower).
    // The other races' menus, the neutral buildings' among them, are made
    // ready then too.
    QStringList names{ScreenNames::mainMenu(), ScreenNames::categoryMenu(), ScreenNames::help(),
                      ScreenNames::commands(), ScreenNames::heroes(),       ScreenNames::units(),
                      ScreenNames::buildings()};
    for (const Race &race : Races::all())
        names.append(QString::fromUtf8(race.menuScreen));
    processUntil([&] {
        for (const QString &name : names) {
            if (!screens.screen(name) || !screens.screen(name)->isPrepared())
                return false;
        }
        return true;
    });
    CALLGRIND_DUMP_STATS_AT("idle-time preparation");

    QSet<QString> seen;
    for (const Step &step : journey()) {
        SkinnedScreen *from = screens.screen(step.from);
        if (!from || !from->picture(step.picture)) {
            std::fprintf(stderr, "no button %d on %s\n", step.picture, qPrintable(step.from));
            return 1;
        }
        // Through the window the screens are shown in, at the screen's place.
        QWindow *window = from->window()->windowHandle();
        const QPoint pos =
            from->mapTo(from->window(), from->picture(step.picture)->geometry().center());
        QTest::mouseMove(window, from->mapTo(from->window(), QPoint(2, 2)));
        QTest::mouseMove(window, pos);
        QCoreApplication::processEvents();
        watch.clear();

        const QString key =
            step.from + QLatin1Char('>') + step.to + QLatin1Char(':') + QLatin1String(step.button);
        const QString label =
            key + (seen.contains(key) ? QStringLiteral(" later") : QStringLiteral(" first"));
        seen.insert(key);
        CALLGRIND_ZERO_STATS;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pos);
        processUntil([&] {
            SkinnedScreen *to = screens.screen(step.to);
            return to && watch.painted(to);
        });
        CALLGRIND_DUMP_STATS_AT(label.toUtf8().constData());
        // Whatever the change leaves for later runs before the next click:
        // under valgrind, preparing a menu's editors takes far longer than
        // the moment a player takes to click.
        QTest::qWait(100);
        processUntil([&] { return !screens.isPreparing(); }, 60000);
        CALLGRIND_ZERO_STATS;
    }
    screens.unloadAll();
    return 0;
}
