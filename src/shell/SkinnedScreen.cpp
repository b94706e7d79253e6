#include "SkinnedScreen.h"

#include "Picture.h"
#include "PictureDecoder.h"
#include "PointerHold.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

SkinnedScreen::SkinnedScreen(const QString &name, const QSize &clientSize,
                             const QString &background)
    : QWidget(nullptr), m_backgroundFile(background)
{
    setObjectName(name);
    setWindowTitle(name);
    setFixedSize(clientSize);
    setMouseTracking(true);
}

SkinnedScreen::~SkinnedScreen() = default;

Picture *SkinnedScreen::addPicture(int number, const QRect &rect, const QString &resource)
{
    auto *picture = new Picture(number, rect, resource, this);
    connect(picture, &Picture::pointerMoved, this, &SkinnedScreen::pictureMoved);
    connect(picture, &Picture::clicked, this, &SkinnedScreen::pictureClicked);
    m_pictures.insert(number, picture);
    return picture;
}

Picture *SkinnedScreen::picture(int number) const
{
    return m_pictures.value(number, nullptr);
}

void SkinnedScreen::addHoverPair(const HoverPair &pair)
{
    m_pairs.append(pair);
    if (m_ownHoverSettings)
        return;
    m_hoverSettings.append({pair.twin, false});
    for (int companion : pair.companions)
        m_hoverSettings.append({companion, false});
    m_hoverSettings.append({pair.normal, true});
}

void SkinnedScreen::setHoverSettings(const QList<HoverSetting> &settings)
{
    m_hoverSettings = settings;
    m_ownHoverSettings = true;
}

void SkinnedScreen::highlightPair(const HoverPair &pair)
{
    const PointerHold hold;
    setPictureVisible(pair.normal, false);
    setPictureVisible(pair.twin, true);
    for (int companion : pair.companions)
        setPictureVisible(companion, true);
}

void SkinnedScreen::resetHover()
{
    const PointerHold hold;
    for (const HoverSetting &setting : std::as_const(m_hoverSettings))
        setPictureVisible(setting.picture, setting.visible);
}

void SkinnedScreen::lightOnlyUnder(const QPoint &pointer)
{
    resetHover();
    if (!rect().contains(pointer))
        return;
    // The topmost visible picture there, as pointer movement would find it.
    const auto *under = qobject_cast<const Picture *>(childAt(pointer));
    if (!under)
        return;
    for (const HoverPair &pair : std::as_const(m_pairs)) {
        if (pair.normal == under->number()) {
            highlightPair(pair);
            return;
        }
    }
}

void SkinnedScreen::dropPostedEvents(QWidget *screen, QEvent::Type type)
{
    QCoreApplication::removePostedEvents(screen, type);
    const QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        QCoreApplication::removePostedEvents(widget, type);
}

void SkinnedScreen::absorbPointer(QWidget *widget)
{
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

void SkinnedScreen::setCloseAction(std::function<void()> action)
{
    m_closeAction = std::move(action);
}

QList<FileResult> SkinnedScreen::onLoad()
{
    resetHover();
    return {};
}

void SkinnedScreen::onActivated() {}

void SkinnedScreen::onCloseRequested()
{
    if (m_closeAction)
        m_closeAction();
}

void SkinnedScreen::prepare()
{
    m_prepared = true;
    background();
    for (Picture *p : std::as_const(m_pictures))
        p->pixmap();
    ensurePolished();
    // Drawn once, unseen, into an image of the window's kind: the first draw
    // of a screen lays out and caches its text and converts its pictures,
    // which is then done before the player first opens it.
    QImage unseen(size(), QImage::Format_RGB32);
    render(&unseen, QPoint(), QRegion(rect()), RenderFlag::DrawWindowBackground);
    // That draw leaves out the widgets on it, which on a screen never shown
    // are not visible yet: each draws itself once on its own, so that its text
    // is laid out and its look made before the first show too.
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isVisible() || widget->size().isEmpty())
            continue;
        QImage alone(widget->size(), QImage::Format_RGB32);
        widget->render(&alone, QPoint(), QRegion(), RenderFlag::DrawWindowBackground);
    }
}

QStringList SkinnedScreen::pictureFiles(Pictures which) const
{
    QStringList files;
    if (!m_backgroundFile.isEmpty())
        files.append(m_backgroundFile);
    // Which pictures resetHover() leaves visible: each starts visible, the
    // hover settings then apply in their order.
    QMap<int, bool> visible;
    if (which == Pictures::AtRest) {
        for (const HoverSetting &setting : m_hoverSettings)
            visible.insert(setting.picture, setting.visible);
    }
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
        const QString &file = (*it)->resource();
        if (visible.value(it.key(), true) && !file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void SkinnedScreen::reset()
{
    m_litBy = {};
    m_placed = false;
    for (Picture *p : std::as_const(m_pictures))
        p->forgetPointer();
}

const QPixmap &SkinnedScreen::background()
{
    if (m_background.isNull() && !m_backgroundFile.isEmpty()) {
        m_background = PictureDecoder::pixmap(m_backgroundFile);
        m_backgroundFile.clear();
    }
    return m_background;
}

void SkinnedScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = background();
    // Most screens' pictures cover them whole: filling first would write
    // every pixel twice.
    const QRect covered(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    if (picture.hasAlphaChannel() || !covered.contains(rect()))
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(0, 0, picture);
}

void SkinnedScreen::mouseMoveEvent(QMouseEvent *event)
{
    // Only movement over the bare surface gets here: pictures keep theirs.
    event->accept();
    resetHover();
}

void SkinnedScreen::closeEvent(QCloseEvent *event)
{
    // The screen is left only through its own way out, never just closed.
    event->ignore();
    onCloseRequested();
}

void SkinnedScreen::pictureMoved(Picture *picture)
{
    for (const HoverPair &pair : std::as_const(m_pairs)) {
        if (pair.normal == picture->number()) {
            // The pointer can reach a button without crossing the bare
            // surface (buttons that touch, or a quick move that the display
            // reports only where it ends), so the surface alone cannot be
            // trusted to put out the button it left.
            resetHover();
            highlightPair(pair);
            m_litBy = picture->lastMove();
            onPairLit(pair);
            return;
        }
    }
}

void SkinnedScreen::pictureClicked(Picture *picture)
{
    for (const HoverPair &pair : std::as_const(m_pairs)) {
        if (pair.twin == picture->number()) {
            // A press on a button the pointer had not moved onto first comes
            // with a movement of its own, at the same time and place, which
            // lights the button just before the press reaches it; like every
            // unlit button, it does nothing.
            if (picture->lastPress() == m_litBy)
                return;
            // A copy: the action may unload this screen and its pairs.
            const std::function<void()> action = pair.action;
            if (action)
                action();
            return;
        }
    }
}

void SkinnedScreen::setPictureVisible(int number, bool visible)
{
    if (Picture *p = picture(number))
        p->setVisible(visible);
}
