#pragma once

#include <QPoint>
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
