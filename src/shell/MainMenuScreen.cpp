#include "MainMenuScreen.h"

#include "MenuLayout.h"
#include "ProgramRun.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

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

// The icon is read a moment after the first frame, which its PNG decoder
// would otherwise hold up; no player sees the taskbar that soon.
constexpr int kIconAfterMs = 50;

} // namespace

MainMenuScreen::MainMenuScreen(ScreenManager &screens)
    : MenuScreen(MenuLayouts::mainMenu(), screens)
{
}

void MainMenuScreen::onActivated()
{
    MenuScreen::onActivated();
    if (m_iconAsked)
        return;
    m_iconAsked = true;
    QTimer::singleShot(kIconAfterMs, this, [this] {
        setWindowIcon(programIcon());
        // The window takes the shown screen's icon.
        if (isVisible())
            window()->setWindowIcon(windowIcon());
    });
}

QList<FileResult> MainMenuScreen::onLoad()
{
    resetHover();
    return startProgram(screens());
}
