/*
 * Sets up the application, starts the screens and runs the event loop.
 */
#include "ProgramSetup.h"
#include "ScreenManager.h"
#include "Screens.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    ScreenManager screens;
    startScreens(screens);
    return app.exec();
}
