// The real start-up, measured: the program's own screens and start-up (six
// screen loads, four category loads with their file writes), the main menu
// shown and painted once; then the process ends without the exit's file work,
// so every run starts from the same folder.
#include "MemoryMap.h"
#include "ProgramSetup.h"
#include "ScreenManager.h"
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
    const int code = app.exec();
    saveMemoryMap();
    screens.unloadAll();
    return code;
}
