#pragma once

#include "MessageBox.h"
#include "Module1.h"
#include "Picture.h"
#include "ScreenInput.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"
#include "SkinnedScreen.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QList>
#include <QTest>

#include <algorithm>
#include <memory>

// The whole program on the offscreen platform, in its own working folder:
// the real screens behind a manager whose quit only records that the process
// would end, and message boxes answered from a queue instead of shown.
class ShellFixture
{
public:
    ShellFixture()
    {
        MessageBox::setTestHook([this](const MessageBox::Shown &shown) {
            m_messages.append(shown);
            if (m_answers.isEmpty())
                return QMessageBox::Ok;
            return m_answers.takeFirst();
        });
        m_screens.setQuitHandler([this] { ++m_quits; });
        registerScreens(m_screens);
    }

    ~ShellFixture()
    {
        MessageBox::setTestHook({});
        m_screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScreenManager &screens() { return m_screens; }
    const QList<MessageBox::Shown> &messages() const { return m_messages; }
    void answerNext(QMessageBox::StandardButton answer) { m_answers.append(answer); }
    int quits() const { return m_quits; }
    QString folder() const { return m_folder.path(); }

    // Starts the program as main() does and waits for the main menu to appear.
    SkinnedScreen *start()
    {
        SkinnedScreen *menu = m_screens.show(ScreenNames::mainMenu());
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        // The pointer rests on the bare top-left corner, wherever an earlier
        // test left it, so that every test's first move is a real movement.
        QTest::mouseMove(windowOf(menu), inWindow(menu, QPoint(0, 0)));
        QCoreApplication::processEvents();
        return menu;
    }

    // The states of the main menu, help and the Orc's screens in a fixed
    // order (main menu, category menu, help, commands, heroes, units,
    // buildings): U unloaded, L loaded and hidden, S shown.
    QString states() const
    {
        const QString names[] = {ScreenNames::mainMenu(), ScreenNames::categoryMenu(),
                                 ScreenNames::help(),     ScreenNames::commands(),
                                 ScreenNames::heroes(),   ScreenNames::units(),
                                 ScreenNames::buildings()};
        QString result;
        for (const QString &name : names) {
            switch (m_screens.state(name)) {
            case ScreenState::Unloaded:
                result += QLatin1Char('U');
                break;
            case ScreenState::Loaded:
                result += QLatin1Char('L');
                break;
            case ScreenState::Shown:
                result += QLatin1Char('S');
                break;
            }
        }
        return result;
    }

    // Every visible top-level window of the process.
    static int visibleWindows()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return static_cast<int>(std::count_if(windows.cbegin(), windows.cend(),
                                              [](QWidget *w) { return w->isVisible(); }));
    }

    // The one screen the player sees; nullptr when none is, or several are.
    static SkinnedScreen *shownScreen()
    {
        SkinnedScreen *shown = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (SkinnedScreen *screen : window->findChildren<SkinnedScreen *>()) {
                if (!screen->isVisible())
                    continue;
                if (shown)
                    return nullptr;
                shown = screen;
            }
        }
        return shown;
    }

    // Every screen the player can see, in whatever window.
    static int visibleScreens()
    {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            QList<SkinnedScreen *> screens = window->findChildren<SkinnedScreen *>();
            if (auto *screen = qobject_cast<SkinnedScreen *>(window))
                screens.append(screen);
            count += static_cast<int>(std::count_if(screens.cbegin(), screens.cend(),
                                                    [](QWidget *s) { return s->isVisible(); }));
        }
        return count;
    }

private:
    WorkingFolder m_folder;
    ScreenManager m_screens;
    QList<MessageBox::Shown> m_messages;
    QList<QMessageBox::StandardButton> m_answers;
    int m_quits = 0;
};

// Pointer input through the window, so that Qt's own routing decides which
// child of the screen gets it (the topmost visible one under the pointer).
namespace Pointer {

// Moves onto the button at pos (swapping in its twin) and clicks the twin.
inline void press(QWidget *screen, const QPoint &pos)
{
    // Two moves, so that a pointer already resting at pos still moves.
    moveTo(screen, pos + QPoint(1, 0));
    moveTo(screen, pos);
    clickAt(screen, pos);
}

} // namespace Pointer

// The numbers of the screen's pictures that are not hidden, in ascending order.
inline QList<int> visiblePictures(const SkinnedScreen *screen)
{
    QList<int> numbers;
    for (const Picture *p : screen->findChildren<Picture *>()) {
        if (!p->isHidden())
            numbers.append(p->number());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
