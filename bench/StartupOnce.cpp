// The real start-up, measured: the program's own screens and start-up (six
// screen loads, four category loads with their file writes), the main menu
// shown and painted once; then the process ends without the exit's file work,
// so every run starts from the same folder.
#include "MemoryMap.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"
#include "SkinnedScreen.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace {

class QuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    ScreenManager screens;
    registerScreens(screens);
    QuitAfterFirstPaint quitter;
    screens.load(ScreenNames::mainMenu())->installEventFilter(&quitter);
    screens.show(ScreenNames::mainMenu());
    const int code = app.exec();
    saveMemoryMap();
    screens.unloadAll();
    return code;
}
