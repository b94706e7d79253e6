#include "PictureDecoder.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmapCache>
#include <QPointer>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

namespace {

QString cacheKey(const QString &file)
{
    return QStringLiteral("varnok-picture:") + file;
}

QPixmap cached(const QString &file)
{
    QPixmap found;
    QPixmapCache::find(cacheKey(file), &found);
    return found;
}

QImage decode(const QString &file)
{
    QImageReader reader(file);
    return reader.read();
}

enum class Worker
{
    ForShow,
    Background,
};

// The workers and what they have decoded. It lives on the GUI thread as a
// child of the application, and waits for the workers' last tasks before it
// goes.
class Decoder : public QObject
{
public:
    static Decoder *instance()
    {
        static QPointer<Decoder> decoder;
        if (!decoder && QCoreApplication::instance())
            decoder = new Decoder(QCoreApplication::instance());
        return decoder;
    }

    ~Decoder() override
    {
        m_forShow.waitForDone();
        m_background.waitForDone();
    }

    void queue(const QStringList &files, Worker worker, QObject *context,
               std::function<void()> ready)
    {
        QStringList todo;
        for (const QString &file : files) {
            if (file.isEmpty() || todo.contains(file) || !cached(file).isNull())
                continue;
            QMutexLocker lock(&m_mutex);
            const auto it = m_entries.find(file);
            if (it == m_entries.end()) {
                m_entries.insert(file, Entry{worker, ++m_serial, State::Queued, QImage()});
                todo.append(file);
            } else if (worker == Worker::ForShow && it->worker == Worker::Background &&
                       it->state == State::Queued) {
                it->worker = Worker::ForShow;
                todo.append(file);
            }
        }
        int ticket = -1;
        if (ready) {
            ticket = m_nextTicket++;
            m_waiting.insert(ticket, {context, std::move(ready)});
        }
        if (todo.isEmpty() && ticket < 0)
            return;
        QThreadPool &pool = worker == Worker::ForShow ? m_forShow : m_background;
        pool.start([this, worker, todo, files, ticket] {
            work(worker, todo);
            if (ticket >= 0)
                announce(files, ticket);
        });
    }

    bool isReady(const QString &file)
    {
        if (!cached(file).isNull())
            return true;
        QMutexLocker lock(&m_mutex);
        const auto it = m_entries.constFind(file);
        return it != m_entries.cend() && it->state == State::Decoded;
    }

    QPixmap pixmap(const QString &file)
    {
        QPixmap found = cached(file);
        if (!found.isNull())
            return found;
        QImage image;
        {
            QMutexLocker lock(&m_mutex);
            auto it = m_entries.find(file);
            while (it != m_entries.end() && it->state == State::Decoding &&
                   it->worker == Worker::ForShow) {
                m_decoded.wait(&m_mutex);
                it = m_entries.find(file);
            }
            // A file not decoded yet is decoded here; the worker skips, or
            // drops, a file no longer listed.
            if (it != m_entries.end()) {
                image = std::move(it->image);
                m_entries.erase(it);
                m_decoded.wakeAll();
            }
        }
        if (image.isNull())
            image = decode(file);
        found = QPixmap::fromImage(std::move(image));
        if (!found.isNull())
            QPixmapCache::insert(cacheKey(file), found);
        return found;
    }

private:
    enum class State
    {
        Queued,
        Decoding,
        Decoded,
    };
    struct Entry
    {
        Worker worker;
        int serial; // tells a file queued again from the one a worker began
        State state = State::Queued;
        QImage image;
    };
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> ready;
    };

    explicit Decoder(QObject *parent) : QObject(parent)
    {
        // One file after another, in order, beside the GUI thread. Each
        // thread waits for work for the whole run rather than ending after
        // a while idle, to be started again for the next screen.
        for (QThreadPool *pool : {&m_forShow, &m_background}) {
            pool->setMaxThreadCount(1);
            pool->setExpiryTimeout(-1);
        }
        m_background.setThreadPriority(QThread::IdlePriority);
    }

    // On a worker thread.
    void work(Worker worker, const QStringList &files)
    {
        for (const QString &file : files) {
            int serial = 0;
            {
                QMutexLocker lock(&m_mutex);
                const auto it = m_entries.find(file);
                if (it == m_entries.end() || it->state != State::Queued || it->worker != worker)
                    continue;
                it->state = State::Decoding;
                serial = it->serial;
            }
            QImage image = decode(file);
            QMutexLocker lock(&m_mutex);
            const auto it = m_entries.find(file);
            if (it != m_entries.end() && it->serial == serial) {
                it->image = std::move(image);
                it->state = State::Decoded;
            }
            m_decoded.wakeAll();
        }
    }

    // On the background worker: once the first worker is done with the
    // call's files it took, its `ready` is sent to the GUI thread. The
    // background worker's own are done by then; one queued for it again
    // since, by a later call, is that call's to decode, and waiting for it
    // here would wait for ever.
    void announce(const QStringList &files, int ticket)
    {
        {
            QMutexLocker lock(&m_mutex);
            const auto pending = [this, &files] {
                return std::any_of(files.cbegin(), files.cend(), [this](const QString &file) {
                    const auto it = m_entries.constFind(file);
                    return it != m_entries.cend() && it->worker == Worker::ForShow &&
                           it->state != State::Decoded;
                });
            };
            while (pending())
                m_decoded.wait(&m_mutex);
        }
        QMetaObject::invokeMethod(
            this, [this, ticket] { finish(ticket); }, Qt::QueuedConnection);
    }

    // On the GUI thread.
    void finish(int ticket)
    {
        const Waiting waiting = m_waiting.take(ticket);
        if (waiting.ready && waiting.context)
            waiting.ready();
    }

    QThreadPool m_forShow;
    QThreadPool m_background;
    QMutex m_mutex;
    QWaitCondition m_decoded;
    QHash<QString, Entry> m_entries; // guarded by m_mutex
    int m_serial = 0;                // guarded by m_mutex
    QHash<int, Waiting> m_waiting;   // the GUI thread's own
    int m_nextTicket = 0;
};

} // namespace

namespace PictureDecoder {

void decodeAhead(const QStringList &files)
{
    if (Decoder *decoder = Decoder::instance())
        decoder->queue(files, Worker::ForShow, nullptr, {});
}

void decodeWhenIdle(const QStringList &files, QObject *context, std::function<void()> ready)
{
    if (Decoder *decoder = Decoder::instance())
        decoder->queue(files, Worker::Background, context, std::move(ready));
    else if (ready && context)
        ready();
}

bool isReady(const QString &file)
{
    Decoder *decoder = Decoder::instance();
    return decoder ? decoder->isReady(file) : !cached(file).isNull();
}

QPixmap pixmap(const QString &file)
{
    if (Decoder *decoder = Decoder::instance())
        return decoder->pixmap(file);
    return QPixmap(file);
}

} // namespace PictureDecoder
