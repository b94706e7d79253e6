#include "ProgramSetup.h"

#include <QApplication>
#include <QTranslator>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    // Screens hide and show one another; only the main menu's exit ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void installQtTranslation()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    // The screens are Chinese, so message box buttons should be too. The
    // translation is built in: a player's system may have none installed.
    auto *qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QStringLiteral(":/translations/qtbase_zh_CN.qm")))
        QApplication::installTranslator(qtTranslator);
}
