#include "MenuScreen.h"

#include "MenuLayout.h"
#include "ProgramRun.h"
#include "ScreenManager.h"

namespace {

QRect pixels(const PictureSpec &spec)
{
    return QRect(spec.leftTwips / 15, spec.topTwips / 15, spec.widthTwips / 15,
                 spec.heightTwips / 15);
}

QString artResource(const char *fileName)
{
    return QStringLiteral(":/art/") + QString::fromLatin1(fileName);
}

} // namespace

MenuScreen::MenuScreen(const MenuLayout &layout, ScreenManager &screens)
    : SkinnedScreen(QString::fromUtf8(layout.name),
                    QSize(layout.widthTwips / 15, layout.heightTwips / 15),
                    artResource(layout.background)),
      m_screens(screens)
{
    for (const PictureSpec &spec : layout.pictures)
        addPicture(spec.number, pixels(spec), artResource(spec.resource));
    for (const ButtonSpec &button : layout.buttons) {
        HoverPair pair{button.normal, button.twin, {}, {}};
        if (button.companion != 0)
            pair.companions.append(button.companion);
        if (button.step.kind != ButtonStep::Kind::None) {
            const ButtonStep step = button.step;
            pair.action = [this, step] { takeStep(step); };
        }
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
    case ButtonStep::Kind::Navigate:
        if (step.leave == ButtonStep::Leave::Hide)
            m_screens.hide(name());
        else
            m_screens.unload(name());
        m_screens.show(QString::fromUtf8(step.next));
        return;
    }
}
