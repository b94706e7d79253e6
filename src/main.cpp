#include "ProgramSetup.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    ScreenManager screens;
    registerScreens(screens);
    screens.show(ScreenNames::mainMenu());
    return app.exec();
}
