#include "ProgramSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    // Screens hide and show one another; only the main menu's exit ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    // The screens are Chinese, so message box buttons should be too.
    auto *qtTranslator = new QTranslator(qApp);
    if (qtTranslator->load(QStringLiteral("qtbase_zh_CN"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
}
