#pragma once

#include "FileResult.h"
#include "HoverPair.h"
#include "Picture.h"

#include <QEvent>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <functional>

// The base of every screen of the program: a fixed-size surface painted with
// one background picture, carrying pictures and hover pairs (picture buttons).
// It is shown in the program's one window (ScreenWindow), which is cut to
// its rectangle, takes its title and icon and centres it on the display.
//
// Surface: exactly the given size. Object name and window title are the
// screen's Chinese name. The background is drawn unscaled from the top-left
// corner and clipped; the system window colour shows where it does not reach.
//
// Pictures: addPicture() puts a Picture (object name Image<number>) at an
// exact rectangle. Pointer movement goes to the topmost visible picture under
// the pointer, over its whole rectangle; hidden pictures get nothing. Movement
// over no picture (the bare surface) reaches the screen and runs resetHover().
// Other widgets placed on the screen (entry boxes) should go through
// absorbPointer() so that movement over them neither highlights nor resets.
//
// Hover pairs: addHoverPair() in the screen's order. Movement over a pair's
// normal picture lights that pair alone: resetHover(), then highlightPair().
// A companion takes movement without lighting or putting out anything. A
// click (left press and release inside the picture) on a twin runs the
// pair's action, unless the press itself lit the pair (the pointer came onto
// the button only with the press). Nothing else reacts to clicks.
// resetHover() applies the hover settings: by default, for each pair in
// order, hide the twin and its companions and show the normal picture; a
// screen that lists its settings in its own order passes them to
// setHoverSettings().
//
// Life cycle, driven by ScreenManager:
//  - onLoad() runs once after construction (the screen's load event). The
//    default runs resetHover(). It returns the file problems of the load; the
//    manager tells the user about them.
//  - onLoadWrites() is the part of the load that writes files. It runs
//    right after onLoad(), except for a load that shows the screen: then it
//    runs once the screen has been drawn, so that a disk slow to write never
//    holds up the frame. Its file problems are told with the load's.
//  - onActivated() runs every time the manager shows the screen.
//  - onCloseRequested() runs when the window system asks to close the screen
//    (Alt+F4, a window manager's close). The screen itself never closes on
//    such a request; the default runs the action given to setCloseAction(),
//    which should be the screen's own way out.
//  - prepare() makes everything the screen draws ready (pictures decoded,
//    widgets built and polished, drawn once unseen), so that showing it
//    costs only the showing. The manager runs it in idle time; a screen
//    shown unprepared decodes each picture when it is first drawn.
//  - A screen for which canReset() is true may be kept on unload and reset()
//    for its next load instead of being built anew; reset() must leave it as
//    its constructor did, apart from what prepare() did, so that the onLoad()
//    that follows sees a new screen.
//
// Actions may hide or unload the screen they run on: the manager destroys
// screens with deleteLater(), so an event handler never loses its object.
class SkinnedScreen : public QWidget
{
    Q_OBJECT

public:
    // Drops the events of this type Qt has posted to the screen and to
    // every widget on it.
    static void dropPostedEvents(QWidget *screen, QEvent::Type type);
    SkinnedScreen(const QString &name, const QSize &clientSize, const QString &background);
    ~SkinnedScreen() override;

    QString name() const { return objectName(); }

    Picture *addPicture(int number, const QRect &rect, const QString &resource);
    // nullptr when the screen has no such picture.
    Picture *picture(int number) const;

    void addHoverPair(const HoverPair &pair);
    const QList<HoverPair> &hoverPairs() const { return m_pairs; }
    void setHoverSettings(const QList<HoverSetting> &settings);

    // Normal picture hidden, twin shown, companions shown; other pairs stay.
    void highlightPair(const HoverPair &pair);
    // Every pair back to normal, no companion visible.
    void resetHover();
    // For a screen shown again: every pair back to normal but the one whose
    // normal picture lies under the pointer (at `pointer`, in the screen's
    // coordinates), which is lit, so buttons lit before it was hidden do
    // not stay lit.
    void lightOnlyUnder(const QPoint &pointer);

    // Movement over the widget is taken by it and never reaches the surface.
    static void absorbPointer(QWidget *widget);

    void setCloseAction(std::function<void()> action);

    virtual QList<FileResult> onLoad();
    virtual QList<FileResult> onLoadWrites() { return {}; }
    virtual void onActivated();
    virtual void onCloseRequested();

    virtual void prepare();
    bool isPrepared() const { return m_prepared; }
    // The picture files it draws, the background first (until it is
    // decoded): all of them, or only those shown at rest (after
    // resetHover()), which are all its first frame needs.
    enum class Pictures
    {
        All,
        AtRest,
    };
    QStringList pictureFiles(Pictures which) const;
    virtual bool canReset() const { return false; }
    virtual void reset();

    // Whether the screen has been put in its place on the display since its
    // load: ScreenWindow centres a screen when it first shows it.
    bool isPlaced() const { return m_placed; }
    void setPlaced() { m_placed = true; }

protected:
    // A pair the pointer has just lit, the others put out; a screen whose
    // buttons are choices, one kept lit, follows the pointer's choice here.
    virtual void onPairLit(const HoverPair &) {}
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pictureMoved(Picture *picture);
    void pictureClicked(Picture *picture);
    void setPictureVisible(int number, bool visible);
    const QPixmap &background();

    // Decoded at the first paint: hidden screens never pay for theirs.
    QString m_backgroundFile;
    QPixmap m_background;
    QMap<int, Picture *> m_pictures;
    QList<HoverPair> m_pairs;
    QList<HoverSetting> m_hoverSettings;
    PointerStamp m_litBy; // the movement that last lit a pair
    bool m_ownHoverSettings = false;
    std::function<void()> m_closeAction;
    bool m_placed = false;
    bool m_prepared = false;
};
