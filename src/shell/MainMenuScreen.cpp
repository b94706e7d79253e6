#include "MainMenuScreen.h"

#include "MenuLayout.h"
#include "ProgramRun.h"

#include <QIcon>

MainMenuScreen::MainMenuScreen(ScreenManager &screens)
    : MenuScreen(MenuLayouts::mainMenu(), screens)
{
    setWindowIcon(QIcon(QStringLiteral(":/art/varnok.png")));
}

QList<FileResult> MainMenuScreen::onLoad()
{
    resetHover();
    return startProgram(screens());
}
