/*
 * Turns a MenuLayout table into a working screen. The constructor scales the table's twips to
 * pixels, adds the pictures, then joins them into hover pairs. A pair's action calls takeStep,
 * which exits the program, runs ownStep or asks the screen manager for the next screen.
 */
#include "MenuScreen.h"

#include "MenuLayout.h"
#include "ProgramRun.h"
#include "ScreenManager.h"

namespace {

QRect pixels(const LayoutPicture &place)
{
    return QRect(pixelsFromTwips(place.leftTwips), pixelsFromTwips(place.topTwips),
                 pixelsFromTwips(place.widthTwips), pixelsFromTwips(place.heightTwips));
}

QString artResource(const char *fileName)
{
    return QStringLiteral(":/art/") + QString::fromLatin1(fileName);
}

} // namespace

MenuScreen::MenuScreen(const MenuLayout &layout, ScreenManager &screens)
    : SkinnedScreen(QString::fromUtf8(layout.name),
                    QSize(pixelsFromTwips(layout.widthTwips), pixelsFromTwips(layout.heightTwips)),
                    artResource(layout.background)),
      m_screens(screens)
{
    for (const LayoutPicture &place : layout.pictures)
        addPicture(place.number, pixels(place), artResource(place.resource));
    for (const LayoutButton &button : layout.buttons) {
        HoverPair pair{button.normal, button.twin, {}, {}};
        // Companion 0 means there is none, so the list stays empty.
        if (button.companion != 0)
            pair.companions.append(button.companion);
        if (button.step.kind != ButtonStep::Kind::None) {
            // Captured by value, because the action runs long after this loop, when `button` is
            // out of scope.
            const ButtonStep step = button.step;
            pair.action = [this, step] { takeStep(step); };
        }
        // Matched by the twin's number. This has to come after the action is set, or a close
        // request would get an empty one.
        if (button.twin == layout.closeTwin)
            setCloseAction(pair.action);
        addHoverPair(pair);
    }
}

void MenuScreen::takeStep(const ButtonStep &step)
{
    switch (step.kind) {
    case ButtonStep::Kind::None:
        return;
    case ButtonStep::Kind::Exit:
        exitProgram(m_screens);
        return;
    case ButtonStep::Kind::Own:
        ownStep(step.own);
        return;
    case ButtonStep::Kind::Navigate:
        m_screens.leaveFor(name(),
                           step.leave == ButtonStep::Leave::Hide ? ScreenManager::Leaving::Hide
                                                                 : ScreenManager::Leaving::Unload,
                           QString::fromUtf8(step.next));
        return;
    }
}
