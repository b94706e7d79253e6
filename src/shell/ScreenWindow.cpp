#include "ScreenWindow.h"

#include "DisplayRequests.h"
#include "PointerHold.h"
#include "SkinnedScreen.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <limits>

ScreenWindow::ScreenWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ScreenWindow"));
    // Only the shown screen's rectangle is ever seen, and the screen paints
    // all of it: the window itself has nothing to draw.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's events go to the screens' pictures: the window hears of
    // them here, to know where the pointer rests when a screen comes back.
    QCoreApplication::instance()->installEventFilter(this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &ScreenWindow::settleImage);
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::makeRoomFor(const QSize &size)
{
    const QSize room = m_room.expandedTo(size);
    if (room == m_room)
        return;
    m_room = room;
    setFixedSize(room);
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_stack)) {
        if (screen)
            placeInside(screen);
    }
    // A larger screen shown: the shape follows the screens shown to their
    // new places, and the window, centred again, keeps them centred.
    if (isVisible()) {
        updateLook();
        centreOnDisplay();
    }
}

void ScreenWindow::touchImage()
{
    // The window's image grows with it, and the system lends its memory page
    // by page as it is first written: the first screen drawn where none was
    // before would wait for every new page (2 to 3 ms for an editor). Writing
    // the part the mask hides now pays for them while no player waits; what
    // is shown is left as it is, and nothing is handed to the display.
    drawNow();
    QBackingStore *store = imageOfWindowSize();
    if (!store)
        return;
    const QRegion shown = shownArea();
    const QRegion hidden = QRegion(rect()) - shown;
    if (shown.isEmpty() || hidden.isEmpty())
        return;
    store->beginPaint(hidden);
    if (QPaintDevice *device = store->paintDevice()) {
        QPainter painter(device);
        painter.setClipRegion(hidden);
        painter.fillRect(rect(), Qt::black);
    }
    store->endPaint();
}

void ScreenWindow::adopt(SkinnedScreen *screen)
{
    if (screen->parentWidget() == this)
        return;
    m_stack.removeAll(nullptr);
    screen->setParent(this);
    placeInside(screen);
    m_stack.prepend(screen);
}

void ScreenWindow::present(SkinnedScreen *screen)
{
    adopt(screen);
    makeRoomFor(screen->size());
    if (!screen->isPlaced()) {
        centreOnDisplay();
        screen->setPlaced();
    }
    m_stack.removeAll(screen);
    m_stack.append(screen);
    {
        const PointerHold hold;
        screen->show();
    }
    screen->raise();
    takeFocus(screen);
    setMask(shownArea());
    // A window that appears takes its title and icon with it; a shown one
    // takes them after the frame (takeTitleAndIcon()).
    if (!isVisible()) {
        takeTitleAndIcon();
        show();
    }
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
}

void ScreenWindow::openWayFor(SkinnedScreen *screen)
{
    adopt(screen);
    makeRoomFor(screen->size());
    if (!isVisible())
        return;
    // The window manager cuts the frame it keeps the window in to the
    // window's shape, once it hears of a new one, and that takes it a
    // millisecond or two. Told before the screen loads and draws, it has the
    // frame ready when the drawing arrives; told with the drawing, the
    // drawing would first show cut to the old shape. Until then the display
    // keeps showing what it showed there.
    const QRegion wider = mask() + screen->geometry();
    if (wider == mask())
        return;
    setMask(wider);
    sendDisplayRequests();
}

void ScreenWindow::withdraw(SkinnedScreen *screen)
{
    // Hiding the screen that holds the keyboard focus has Qt walk every
    // widget of the window, the hidden screens' too, for one to take it:
    // scattered through memory, they cost a change a few tenths of a
    // millisecond. None of them could; the next screen shown takes the focus
    // itself (takeFocus()).
    QWidget *focused = focusWidget();
    if (focused && (focused == screen || screen->isAncestorOf(focused)))
        focused->clearFocus();
    const PointerHold hold;
    screen->hide();
}

void ScreenWindow::takeFocus(SkinnedScreen *screen)
{
    // A screen left has given up the keyboard focus (withdraw()), so that no
    // key reaches a hidden editor's box. The shown screen takes it itself,
    // unless a widget of its own holds it already; an editor then gives it
    // to its first box.
    const QWidget *focused = focusWidget();
    if (focused && screen->isAncestorOf(focused) && focused->isVisibleTo(screen))
        return;
    screen->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::screensChanged()
{
    updateLook();
    if (!shownScreen())
        hide();
}

void ScreenWindow::drawNow()
{
    // Qt collects a window's drawing into one update request, posted when
    // something on it changed; taking it now paints and flushes that frame.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    // Qt also asks every widget it shows to be drawn again once the event
    // loop is back, which would draw the whole screen and hand it to the
    // display a second time: the frame just drawn has drawn them.
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_stack)) {
        if (screen && screen->isVisible())
            SkinnedScreen::dropPostedEvents(screen, QEvent::UpdateLater);
    }
}

qint64 ScreenWindow::msSinceFrame() const
{
    return m_lastFrame.isValid() ? m_lastFrame.elapsed() : std::numeric_limits<qint64>::max();
}

SkinnedScreen *ScreenWindow::shownScreen() const
{
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        if (*it && (*it)->isVisibleTo(this))
            return *it;
    }
    return nullptr;
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    // A window manager's close, or Alt+F4, is the shown screen's to answer;
    // the window itself never closes.
    event->ignore();
    if (SkinnedScreen *screen = shownScreen())
        screen->onCloseRequested();
}

bool ScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
    case QEvent::Expose:
        // Both hand the window's image to the display, the one after drawing
        // it, the other as it is.
        if (watched == this || (windowHandle() && watched == windowHandle())) {
            m_settle.start();
            m_lastFrame.start();
        }
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
            m_lastPointer = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        break;
    default:
        break;
    }
    return false;
}

QBackingStore *ScreenWindow::imageOfWindowSize() const
{
    // Only an image that has taken the window's size, in the window's last
    // draw, is the one the display shows; another is replaced at the next.
    QBackingStore *store = backingStore();
    if (!isVisible() || !store || store->size() != size())
        return nullptr;
    return store;
}

void ScreenWindow::settleImage()
{
    // Qt lends the window's image to the X server until the server has read
    // it, and the next draw over what it lent first waits for the server to
    // answer (a round trip). Asking now, once the event loop is idle, leaves
    // the next change of screens nothing to wait for. Beginning a draw over
    // what is shown asks it; nothing is painted, so nothing changes.
    QBackingStore *store = imageOfWindowSize();
    const QRegion shown = shownArea();
    if (!store || shown.isEmpty())
        return;
    store->beginPaint(shown);
    store->endPaint();
}

void ScreenWindow::centreOnDisplay()
{
    const QScreen *display = screen();
    if (!display)
        return;
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

void ScreenWindow::placeInside(SkinnedScreen *screen)
{
    // Centred the way the window is centred on the display, so that a screen
    // lands on the very pixel it would take as a window of its own.
    QRect place(QPoint(0, 0), screen->size());
    place.moveCenter(rect().center());
    screen->move(place.topLeft());
}

QRegion ScreenWindow::shownArea() const
{
    QRegion shape;
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_stack)) {
        if (screen && screen->isVisibleTo(this))
            shape += screen->geometry();
    }
    return shape;
}

void ScreenWindow::updateLook()
{
    if (!shownScreen())
        return;
    // Qt sends nothing for the mask or title the window already has.
    setMask(shownArea());
    takeTitleAndIcon();
}

void ScreenWindow::takeTitleAndIcon()
{
    SkinnedScreen *top = shownScreen();
    if (!top)
        return;
    setWindowTitle(top->windowTitle());
    // An icon is sent whenever it is set, so it is set only when it changes.
    // Only a screen that has an icon of its own gives the window one.
    const QIcon icon = top->testAttribute(Qt::WA_SetWindowIcon) ? top->windowIcon() : QIcon();
    if (icon.cacheKey() != windowIcon().cacheKey())
        setWindowIcon(icon);
}
