// The real start-up, measured: the program's own screens and start-up (six
// screen loads, four category loads with their file writes), the main menu
// shown and painted once; then the process ends without the exit's file work,
// so every run starts from the same folder.
//
// With VARNOK_BENCH_PREPARED set, it ends instead once the idle time after the
// first frame has prepared every screen, to see what the process then holds.
#include "MemoryMap.h"
#include "ProgramSetup.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"
#include "SkinnedScreen.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Watches the whole application, so that the start-up below is main()'s own:
// the first screen painted (the main menu) ends the run.
class QuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<SkinnedScreen *>(watched))
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuitAfterFirstPaint quitter;
    app.installEventFilter(&quitter);
    setUpApplication();

    ScreenManager screens;
    startScreens(screens);
    if (qEnvironmentVariableIsSet("VARNOK_BENCH_PREPARED")) {
        app.removeEventFilter(&quitter);
        auto *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&screens] {
            for (const QString &name :
                 {ScreenNames::mainMenu(), ScreenNames::categoryMenu(), ScreenNames::help(),
                  ScreenNames::commands(), ScreenNames::heroes(), ScreenNames::units(),
                  ScreenNames::buildings()}) {
                if (!screens.screen(name) || !screens.screen(name)->isPrepared())
                    return;
            }
            QApplication::quit();
        });
        poll->start(10);
    }
    const int code = app.exec();
    saveMemoryMap();
    screens.unloadAll();
    return code;
}
