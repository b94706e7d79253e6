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

// The worker and what it has decoded. It lives on the GUI thread as a child
// of the application, and waits for the worker's last task before it goes.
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

    ~Decoder() override { m_pool.waitForDone(); }

    void queue(const QStringList &files, QObject *context, std::function<void()> ready)
    {
        QStringList todo;
        for (const QString &file : files) {
            if (file.isEmpty() || todo.contains(file) || !cached(file).isNull())
                continue;
            QMutexLocker lock(&m_mutex);
            if (!m_entries.contains(file)) {
                m_entries.insert(file, Entry{});
                todo.append(file);
            }
        }
        int ticket = -1;
        if (ready) {
            ticket = m_nextTicket++;
            m_waiting.insert(ticket, {context, std::move(ready)});
        }
        // A task even with nothing new to decode: the worker takes its tasks
        // in order, so when it reaches this one, the files queued before are
        // done too.
        if (!todo.isEmpty() || ticket >= 0)
            m_pool.start([this, todo, ticket] { work(todo, ticket); });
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
            while (it != m_entries.end() && it->state == State::Decoding) {
                m_decoded.wait(&m_mutex);
                it = m_entries.find(file);
            }
            // One the worker has not started is decoded here: it skips files
            // no longer listed.
            if (it != m_entries.end()) {
                image = std::move(it->image);
                m_entries.erase(it);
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
        // One file after another, in order, beside the GUI thread. The
        // thread waits for work for the whole run rather than ending after
        // a while idle, to be started again for the next screen.
        m_pool.setMaxThreadCount(1);
        m_pool.setExpiryTimeout(-1);
    }

    // On the worker thread.
    void work(const QStringList &files, int ticket)
    {
        for (const QString &file : files) {
            {
                QMutexLocker lock(&m_mutex);
                const auto it = m_entries.find(file);
                if (it == m_entries.end() || it->state != State::Queued)
                    continue;
                it->state = State::Decoding;
            }
            QImage image = decode(file);
            QMutexLocker lock(&m_mutex);
            const auto it = m_entries.find(file);
            if (it != m_entries.end()) {
                it->image = std::move(image);
                it->state = State::Decoded;
            }
            m_decoded.wakeAll();
        }
        if (ticket >= 0)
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

    QThreadPool m_pool;
    QMutex m_mutex;
    QWaitCondition m_decoded;
    QHash<QString, Entry> m_entries; // guarded by m_mutex
    QHash<int, Waiting> m_waiting;   // the GUI thread's own
    int m_nextTicket = 0;
};

} // namespace

namespace PictureDecoder {

void decodeAhead(const QStringList &files)
{
    if (Decoder *decoder = Decoder::instance())
        decoder->queue(files, nullptr, {});
}

void decodeAhead(const QStringList &files, QObject *context, std::function<void()> ready)
{
    if (Decoder *decoder = Decoder::instance())
        decoder->queue(files, context, std::move(ready));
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
