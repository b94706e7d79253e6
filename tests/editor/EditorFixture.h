#pragma once

#include "NoticeRecorder.h"
#include "ScreenInput.h"
#include "WorkingFolder.h"
#include "editor/CategoryEditor.h"
#include "editor/EntryBox.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "Picture.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"

#include <QApplication>
#include <QTest>

// The program's screens in a fresh working folder, with message boxes
// recorded instead of shown and the process's end only counted.
class EditorFixture
{
public:
    EditorFixture()
    {
        m_screens.setQuitHandler([this] { ++m_quits; });
        registerScreens(m_screens);
    }

    ~EditorFixture()
    {
        m_screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorFixture(const EditorFixture &) = delete;
    EditorFixture &operator=(const EditorFixture &) = delete;

    ScreenManager &screens() { return m_screens; }
    NoticeRecorder &notices() { return m_notices; }
    int quits() const { return m_quits; }

    // Test rows name their category by its short id: "commands", "heroes"...
    static const HotkeyCategory &category(const QString &id)
    {
        const HotkeyCategory *category = Categories::byId(id.toLatin1().constData());
        if (!category)
            qFatal("no category %s", qPrintable(id));
        return *category;
    }

    static QString screenName(const HotkeyCategory &category)
    {
        return QString::fromUtf8(category.screen);
    }

    // Shows the category's editor as the category menu does, loading it
    // first when it is not loaded, and waits until it has the focus.
    CategoryEditor *open(const HotkeyCategory &category)
    {
        auto *editor = qobject_cast<CategoryEditor *>(m_screens.show(screenName(category)));
        if (!editor || !QTest::qWaitForWindowActive(editor))
            return nullptr;
        return editor;
    }

    CategoryEditor *editor(const HotkeyCategory &category) const
    {
        return qobject_cast<CategoryEditor *>(m_screens.screen(screenName(category)));
    }

    // Lets unloaded screens actually go.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Presses a picture button as the user does (see Pointer::press), then
    // lets a screen the button unloaded actually go.
    static void press(SkinnedScreen *screen, int normalPicture);

private:
    WorkingFolder m_folder;
    NoticeRecorder m_notices;
    ScreenManager m_screens;
    int m_quits = 0;
};

// Pointer input through the window, so Qt routes it to whatever lies under
// the pointer, as it does for the user.
namespace Pointer {

// Moves onto a button's normal picture, which swaps in its twin, and clicks.
// The pointer comes from the bare top-left corner, so the move is seen even
// when the screen appeared under a pointer already resting on the button.
inline void press(SkinnedScreen *screen, int normalPicture)
{
    const QPoint pos = centreOf(screen, normalPicture);
    moveTo(screen, QPoint(2, 2));
    moveTo(screen, pos);
    clickAt(screen, pos);
}

} // namespace Pointer

inline void EditorFixture::press(SkinnedScreen *screen, int normalPicture)
{
    Pointer::press(screen, normalPicture);
    settle();
}

inline EntryBox *focusedBox()
{
    return qobject_cast<EntryBox *>(QApplication::focusWidget());
}

// Types letters into whichever box has the focus, one key at a time, letting
// the queued selection happen in between as it does between real keys.
inline void typeLetters(const QString &letters)
{
    for (const QChar letter : letters) {
        QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
        QCoreApplication::processEvents();
    }
}
