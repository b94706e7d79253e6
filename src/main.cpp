#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    // Screens hide and show one another; only the main menu's exit ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    // The screens are Chinese, so message box buttons should be too.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    ScreenManager screens;
    registerScreens(screens);
    screens.show(ScreenNames::mainMenu());
    return app.exec();
}
