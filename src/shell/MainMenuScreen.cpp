#include "MainMenuScreen.h"

#include "MenuLayout.h"
#include "ProgramRun.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// The program icon, read as the PNG it is. Left to guess the format, Qt's
// image reader would first load every image plugin installed (SVG and ICO
// among them) to ask whether one claims ".png", which costs start-up time and
// memory for nothing.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/art/varnok.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

MainMenuScreen::MainMenuScreen(ScreenManager &screens)
    : MenuScreen(MenuLayouts::mainMenu(), screens)
{
    setWindowIcon(programIcon());
}

QList<FileResult> MainMenuScreen::onLoad()
{
    resetHover();
    return startProgram(screens());
}
