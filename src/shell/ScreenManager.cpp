#include "ScreenManager.h"

#include "FileProblemNotice.h"
#include "PictureDecoder.h"
#include "ScreenWindow.h"
#include "SkinnedScreen.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

void exitEventLoop()
{
    QCoreApplication::exit(0);
}

// Qt polishes every new widget (applies its style and style sheet) from the
// event loop, shown or not. A screen polishes itself and everything on it
// when it is first shown, so a hidden screen need not pay for that before.
void deferPolish(QWidget *screen)
{
    SkinnedScreen::dropPostedEvents(screen, QEvent::PolishRequest);
}

void note(const QList<FileResult> &found, QList<FileResult> *problems)
{
    if (!problems)
        return;
    for (const FileResult &result : found) {
        if (!result.ok())
            problems->append(result);
    }
}

} // namespace

ScreenManager::ScreenManager() : m_window(std::make_unique<ScreenWindow>()), m_quit(exitEventLoop)
{
}

ScreenManager::~ScreenManager()
{
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_loaded))
        delete screen.data();
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_spare))
        delete screen.data();
}

QWidget *ScreenManager::window() const
{
    return m_window.get();
}

void ScreenManager::makeRoomFor(const QSize &size)
{
    m_window->makeRoomFor(size);
    m_window->touchImage();
}

void ScreenManager::registerScreen(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

SkinnedScreen *ScreenManager::load(const QString &name, QList<FileResult> *problems)
{
    bool fresh = false;
    SkinnedScreen *loaded = loadWithoutWrites(name, problems, &fresh, false);
    if (fresh)
        note(loaded->onLoadWrites(), problems);
    return screen(name);
}

SkinnedScreen *ScreenManager::loadWithoutWrites(const QString &name, QList<FileResult> *problems,
                                                bool *fresh, bool presenting)
{
    *fresh = false;
    if (SkinnedScreen *loaded = screen(name)) {
        if (presenting)
            m_window->openWayFor(loaded);
        return loaded;
    }
    SkinnedScreen *created = m_spare.take(name).data();
    if (created) {
        created->reset();
    } else {
        created = create(name);
        if (!created)
            return nullptr;
    }
    if (presenting) {
        m_window->openWayFor(created);
        // A screen about to be shown has what its first frame draws decoded
        // while its load runs.
        if (!created->isPrepared())
            PictureDecoder::decodeAhead(created->pictureFiles(SkinnedScreen::Pictures::AtRest));
    }
    // Registered before its load event, which may itself load other screens.
    m_loaded.insert(name, created);
    note(created->onLoad(), problems);
    deferPolish(created);
    // Its load may have unloaded it again.
    *fresh = screen(name) != nullptr;
    return screen(name);
}

SkinnedScreen *ScreenManager::loadAndPresent(const QString &name, QList<FileResult> *problems)
{
    bool fresh = false;
    const QPointer<SkinnedScreen> target = loadWithoutWrites(name, problems, &fresh, true);
    if (!target)
        return nullptr;
    present(target);
    // A screen shown again lights only the button the pointer rests on.
    if (!fresh && !m_window->lastPointer().isNull())
        target->lightOnlyUnder(target->mapFromGlobal(m_window->lastPointer()));
    m_window->drawNow();
    m_window->takeTitleAndIcon();
    if (fresh && target)
        note(target->onLoadWrites(), problems);
    return screen(name);
}

SkinnedScreen *ScreenManager::show(const QString &name)
{
    QList<FileResult> problems;
    SkinnedScreen *target = loadAndPresent(name, &problems);
    if (target && !problems.isEmpty())
        tellFileProblems(target, problems);
    return screen(name);
}

SkinnedScreen *ScreenManager::leaveFor(const QString &current, Leaving leaving, const QString &next)
{
    // The current screen is out first: hidden, or unloaded, before the next
    // one loads. Both are in the one window, which draws the change as one
    // frame once the event is over, so the display never shows the desktop.
    const QPointer<SkinnedScreen> old = screen(current);
    if (old) {
        m_window->withdraw(old);
        if (leaving == Leaving::Unload) {
            m_loaded.remove(current);
            discard(old);
        }
    }
    QList<FileResult> problems;
    SkinnedScreen *target = loadAndPresent(next, &problems);
    if (!target)
        m_window->screensChanged();
    if (target && !problems.isEmpty())
        tellFileProblems(target, problems);
    return screen(next);
}

SkinnedScreen *ScreenManager::present(SkinnedScreen *target)
{
    m_window->present(target);
    target->onActivated();
    return target;
}

void ScreenManager::discard(SkinnedScreen *target)
{
    // Kept for its next load when it can be reset; destroyed later otherwise,
    // so that the event handler it may be running in keeps its object.
    if (target->canReset())
        m_spare.insert(target->name(), target);
    else
        target->deleteLater();
}

void ScreenManager::hide(const QString &name)
{
    if (SkinnedScreen *target = screen(name)) {
        m_window->withdraw(target);
        m_window->screensChanged();
    }
}

void ScreenManager::unload(const QString &name)
{
    const QPointer<SkinnedScreen> target = m_loaded.take(name);
    if (!target)
        return;
    m_window->withdraw(target);
    m_window->screensChanged();
    discard(target);
}

void ScreenManager::unloadAll()
{
    m_toPrepare.clear();
    m_preparing.clear();
    const QStringList names = m_loaded.keys();
    for (const QString &name : names)
        unload(name);
    for (const QPointer<SkinnedScreen> &screen : std::as_const(m_spare)) {
        if (screen)
            screen->deleteLater();
    }
    m_spare.clear();
}

void ScreenManager::prepareLoaded(const QStringList &first)
{
    QStringList names = first;
    for (const QString &name : m_loaded.keys()) {
        if (!names.contains(name))
            names.append(name);
    }
    prepare(names);
}

void ScreenManager::prepare(const QStringList &names)
{
    const bool idle = m_toPrepare.isEmpty();
    QStringList queue = names;
    for (const QString &name : std::as_const(m_toPrepare)) {
        if (!queue.contains(name))
            queue.append(name);
    }
    m_toPrepare = queue;
    if (idle && !m_toPrepare.isEmpty())
        stepWhenQuiet([this] { prepareNext(); });
}

void ScreenManager::stepWhenQuiet(std::function<void()> step)
{
    const qint64 since = m_window->msSinceFrame();
    const int wait = since < kQuietAfterFrameMs ? int(kQuietAfterFrameMs - since) : 0;
    QTimer::singleShot(wait, &m_steps, [this, step = std::move(step)]() mutable {
        // Another frame may have gone out meanwhile.
        if (m_window->msSinceFrame() < kQuietAfterFrameMs)
            stepWhenQuiet(std::move(step));
        else
            step();
    });
}

SkinnedScreen *ScreenManager::create(const QString &name)
{
    const Factory factory = m_factories.value(name);
    if (!factory)
        return nullptr;
    // The window makes room for a screen when it takes it in, to prepare
    // or show it: a start-up that loads the editors hidden keeps a window,
    // and an image of it, no larger than the main menu's first frame needs.
    return factory(*this);
}

SkinnedScreen *ScreenManager::loadedOrSpare(const QString &name) const
{
    if (SkinnedScreen *loaded = screen(name))
        return loaded;
    return m_spare.value(name).data();
}

SkinnedScreen *ScreenManager::buildSpare(const QString &name)
{
    SkinnedScreen *spare = create(name);
    if (!spare)
        return nullptr;
    if (!spare->canReset()) {
        delete spare;
        return nullptr;
    }
    m_window->adopt(spare);
    m_spare.insert(name, spare);
    return spare;
}

void ScreenManager::prepareNext()
{
    // One step per pass, so that a click that comes meanwhile waits for one
    // step at most: building a screen that is not loaded, then, once the
    // worker has decoded its pictures, drawing it unseen.
    if (!m_preparing.isEmpty())
        return;
    while (!m_toPrepare.isEmpty()) {
        const QString name = m_toPrepare.first();
        SkinnedScreen *target = loadedOrSpare(name);
        if (target && target->isPrepared()) {
            m_toPrepare.removeFirst();
            continue;
        }
        bool built = false;
        if (!target && m_factories.contains(name)) {
            target = buildSpare(name);
            built = target != nullptr;
        }
        if (!target) {
            m_toPrepare.removeFirst();
            continue;
        }
        const QStringList files = target->pictureFiles(SkinnedScreen::Pictures::All);
        const bool decoded = std::all_of(files.cbegin(), files.cend(), PictureDecoder::isReady);
        if (decoded && !built) {
            finishPreparing(name);
            return;
        }
        m_preparing = name;
        PictureDecoder::decodeWhenIdle(files, &m_steps, [this, name] {
            stepWhenQuiet([this, name] {
                if (m_preparing == name)
                    finishPreparing(name);
            });
        });
        return;
    }
}

void ScreenManager::finishPreparing(const QString &name)
{
    m_preparing.clear();
    m_toPrepare.removeAll(name);
    SkinnedScreen *target = loadedOrSpare(name);
    if (target && !target->isPrepared()) {
        m_window->adopt(target);
        target->prepare();
    }
    if (!m_toPrepare.isEmpty())
        stepWhenQuiet([this] { prepareNext(); });
}

ScreenState ScreenManager::state(const QString &name) const
{
    const SkinnedScreen *target = screen(name);
    if (!target)
        return ScreenState::Unloaded;
    return target->isVisible() ? ScreenState::Shown : ScreenState::Loaded;
}

SkinnedScreen *ScreenManager::screen(const QString &name) const
{
    return m_loaded.value(name).data();
}

void ScreenManager::setQuitHandler(std::function<void()> handler)
{
    m_quit = handler ? std::move(handler) : exitEventLoop;
}

void ScreenManager::quit()
{
    m_quit();
}
