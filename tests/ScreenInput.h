#pragma once

#include "Picture.h"
#include "SkinnedScreen.h"

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Pointer input for a screen goes to the window it is shown in, at the
// screen's place in that window, so that Qt routes it as it routes the user's.
inline QWindow *windowOf(QWidget *screen)
{
    return screen->window()->windowHandle();
}

inline QPoint inWindow(QWidget *screen, const QPoint &pos)
{
    return screen->mapTo(screen->window(), pos);
}

namespace Pointer {

inline void moveTo(QWidget *screen, const QPoint &pos)
{
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTest::mouseMove(windowOf(screen), inWindow(screen, pos));
    QCoreApplication::processEvents();
}

inline void clickAt(QWidget *screen, const QPoint &pos)
{
    QTest::mouseClick(windowOf(screen), Qt::LeftButton, Qt::NoModifier, inWindow(screen, pos));
    QCoreApplication::processEvents();
}

inline QPoint centreOf(const SkinnedScreen *screen, int picture)
{
    const Picture *p = screen->picture(picture);
    return p ? p->geometry().center() : QPoint(-1, -1);
}

} // namespace Pointer
