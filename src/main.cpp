#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    // Screens hide and show one another; only the main menu's exit ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    ScreenManager screens;
    registerScreens(screens);
    screens.show(ScreenNames::mainMenu());
    return app.exec();
}
