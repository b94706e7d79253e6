#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QBackingStore;
class SkinnedScreen;

// The program's one top-level window, in which every screen is shown.
//
// Screens are its children. Its shape is cut to the shown screen's rectangle
// and it takes that screen's title and icon, so the player sees exactly what
// a frameless window of the screen's own would show. Changing screens only
// redraws this window: no window is mapped or unmapped, which on X11 would
// have the window manager take up a new window at every change.
//
// The window is as large as the largest screen it has made room for, and each
// screen sits centred in it. Showing a screen for the first time since its
// load centres the window, and so the screen, on the available area of the
// display; a screen shown again stays where it was.
class ScreenWindow : public QWidget
{
    Q_OBJECT

public:
    ScreenWindow();
    ~ScreenWindow() override;

    // Grows the window so that a screen of this size fits. It appears as
    // large as its first screen; grown while shown, it grows around the
    // screens shown, which stay where they are on the display.
    void makeRoomFor(const QSize &size);
    // Draws what is pending, then makes the window's image ready to the last
    // page, so that no screen's first show waits for memory.
    void touchImage();
    // Makes the screen a hidden child of the window; a child already is one.
    void adopt(SkinnedScreen *screen);
    // Readies the window to show the screen, before its load: it becomes a
    // child, the window makes room for it, and a shown window's shape widens
    // to take in its place.
    void openWayFor(SkinnedScreen *screen);
    // Hides the screen, as a change of screens does; the caller brings the
    // window's look in line (screensChanged()) once the change is over.
    void withdraw(SkinnedScreen *screen);
    // Shows the screen above the others shown, and the window, active. A
    // window already shown keeps its title and icon until
    // takeTitleAndIcon().
    void present(SkinnedScreen *screen);
    // Gives the window the shown screen's title and icon. The window manager
    // takes up both as soon as they change, on the same processors as the
    // display server (a title it has not shown before the most slowly): done
    // after a change's frame, that work no longer holds the frame up.
    void takeTitleAndIcon();
    // Brings shape, title and icon in line with the screens shown after some
    // were hidden, and hides the window when none is left.
    void screensChanged();
    // Draws what is pending and hands it to the display at once.
    void drawNow();
    // Milliseconds since the window last handed its image to the display,
    // drawn or as it was; a very large number before the first time.
    qint64 msSinceFrame() const;

    // The topmost screen shown, or nullptr.
    SkinnedScreen *shownScreen() const;

    // Where the pointer last moved, pressed or released over the window, on
    // the display; null before any such event.
    QPoint lastPointer() const { return m_lastPointer; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreOnDisplay();
    void placeInside(SkinnedScreen *screen);
    void takeFocus(SkinnedScreen *screen);
    QRegion shownArea() const;
    void updateLook();
    QBackingStore *imageOfWindowSize() const;
    void settleImage();

    // Adopted screens, the one presented last at the end.
    QList<QPointer<SkinnedScreen>> m_stack;
    QSize m_room;
    QPoint m_lastPointer;
    QTimer m_settle;
    QElapsedTimer m_lastFrame;
};
