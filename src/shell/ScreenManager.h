#pragma once

#include "FileResult.h"
#include "ScreenState.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ScreenWindow;
class SkinnedScreen;
class QWidget;

// Knows the program's screens by name and moves them between unloaded, loaded
// (hidden) and shown, in the program's one window (ScreenWindow). All
// navigation is made of its four operations:
//  - load: create the screen through its factory and run its onLoad(); a
//    loaded screen is left as it is;
//  - show: load first when unloaded, then make it visible and active and run
//    its onActivated();
//  - hide: make it invisible; it keeps everything it holds;
//  - unload: discard it; the next show loads it afresh. A screen that can
//    be reset (SkinnedScreen::reset()) is kept out of sight instead of
//    destroyed, and the next load resets it and runs its onLoad() as on a
//    new one: its widgets and decoded pictures need not be made again.
// Problems reported by a load that show() ran are told to the user.
//
// prepareLoaded() gets the loaded screens ready to be shown at once (see
// SkinnedScreen::prepare()), one per pass of the event loop, so that the
// first visit of a screen costs no more than a later one. Their pictures are
// decoded meanwhile by a worker thread of idle priority (PictureDecoder), so
// that no pass holds the event loop for a decode, and no decode holds up
// whatever draws a frame on the display.
class ScreenManager
{
public:
    using Factory = std::function<SkinnedScreen *(ScreenManager &)>;

    ScreenManager();
    ~ScreenManager();
    ScreenManager(const ScreenManager &) = delete;
    ScreenManager &operator=(const ScreenManager &) = delete;

    void registerScreen(const QString &name, Factory factory);

    // The loaded screen, or nullptr when the name is unknown. The load's file
    // problems are appended to *problems when given.
    SkinnedScreen *load(const QString &name, QList<FileResult> *problems = nullptr);
    SkinnedScreen *show(const QString &name);
    void hide(const QString &name);
    void unload(const QString &name);

    // One step of navigation: hides or unloads the current screen, then
    // shows the next. A problem of the next screen's load is told after both.
    enum class Leaving
    {
        Hide,
        Unload,
    };
    // show() and leaveFor() hand the new screen's frame to the display before
    // they return, instead of once the event is over: what the caller does
    // next, such as a write that waits for the disk, never holds it up.
    SkinnedScreen *leaveFor(const QString &current, Leaving leaving, const QString &next);
    // Discards every screen without running any more of their events.
    void unloadAll();

    // Prepares every loaded screen, one per pass of the event loop, the given
    // names first in their order.
    void prepareLoaded(const QStringList &first = {});
    // Prepares the named screens next, in their order. One that is not loaded
    // and can be reset is built and prepared unloaded, to be taken by its
    // first load: that load then runs as on a screen left and shown again.
    void prepare(const QStringList &names);
    // A frame handed to the display still has to be put on it: by the
    // display server, the window manager and, on some systems, a compositor,
    // on the same processors as this program. Preparing a screen is work for
    // idle time, so each step waits this long after the window's last frame
    // rather than take a processor from them; a player's next click comes far
    // later.
    static constexpr int kQuietAfterFrameMs = 50;
    // Whether screens are still waiting to be prepared.
    bool isPreparing() const { return !m_toPrepare.isEmpty(); }

    ScreenState state(const QString &name) const;
    // nullptr while the screen is unloaded.
    SkinnedScreen *screen(const QString &name) const;
    // The one window the screens are shown in.
    QWidget *window() const;
    // Grows the window now so that screens of this size fit, and readies the
    // whole of its image (ScreenWindow::touchImage()); a screen shown that
    // does not fit yet grows it itself.
    void makeRoomFor(const QSize &size);

    // Ends the process's event loop with exit code 0; tests replace it to
    // stay alive. An empty handler brings back the default.
    void setQuitHandler(std::function<void()> handler);
    void quit();

private:
    // Loads the screen unless it is loaded; *fresh tells whether it was
    // loaded now, in which case its load's writes are still to run. A screen
    // loaded to be shown has its first frame's pictures decoded meanwhile.
    SkinnedScreen *loadWithoutWrites(const QString &name, QList<FileResult> *problems, bool *fresh,
                                     bool presenting);
    // Loads the screen, shows it and draws it; then runs its load's writes.
    SkinnedScreen *loadAndPresent(const QString &name, QList<FileResult> *problems);
    SkinnedScreen *present(SkinnedScreen *target);
    void discard(SkinnedScreen *target);
    void prepareNext();
    void finishPreparing(const QString &name);
    // Runs a preparation step from the event loop, once no frame has gone to
    // the display for a moment (kQuietAfterFrameMs).
    void stepWhenQuiet(std::function<void()> step);
    // The loaded screen, or the one kept for its next load; nullptr if neither.
    SkinnedScreen *loadedOrSpare(const QString &name) const;
    // Builds the screen to be kept for its first load, when it can be reset.
    SkinnedScreen *buildSpare(const QString &name);
    SkinnedScreen *create(const QString &name);

    QMap<QString, Factory> m_factories;
    QMap<QString, QPointer<SkinnedScreen>> m_loaded;
    // Unloaded screens kept for their next load.
    QMap<QString, QPointer<SkinnedScreen>> m_spare;
    QStringList m_toPrepare;
    // The screen whose pictures the worker is decoding for its preparation.
    QString m_preparing;
    std::unique_ptr<ScreenWindow> m_window;
    // Owns the pending preparation step, which dies with the manager.
    QObject m_steps;
    std::function<void()> m_quit;
};
