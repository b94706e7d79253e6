/*
 * Writes bytes to a randomly named file beside a target, for the caller to rename into place.
 * write() creates, fills and closes the file; the caller then renames path() and calls taken().
 * Until taken() clears m_path, the destructor removes the file at that path, which covers early
 * returns. Each object serves one write(), as a second would forget the first path.
 */
#include "TemporaryFile.h"

#include "SystemError.h"

#include <QRandomGenerator>

namespace {

using Problem = FileResult::Problem;
using Cause = FileResult::Cause;

const QLatin1String kMarker(".varnok-tmp-");
constexpr int kSuffixLength = 6;
// Names tried for a temporary file before giving up: a clash is a one in
// 56 billion event, so running out means something else is wrong.
constexpr int kTemporaryTries = 64;

QString temporaryName(const QString &target)
{
    // 26 + 26 + 10 = 62 characters; bounded(62) gives 0 to 61, never the closing NUL.
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + kMarker;
    for (int i = 0; i < kSuffixLength; ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return name;
}

} // namespace

FileResult renameFailure(const QString &shownName)
{
    FileResult failure = systemFailure(Problem::CannotWrite, shownName);
    if (failure.cause == Cause::NoSuchFile)
        failure.cause = Cause::TemporaryFileGone;
    return failure;
}

bool isTemporaryFileOf(const QString &fileName, const QString &target)
{
    // For ml.dat this is 6 + 12 = 18, so only names of 24 characters go on.
    const qsizetype prefix = target.size() + kMarker.size();
    if (fileName.size() != prefix + kSuffixLength || !fileName.startsWith(target) ||
        !QStringView(fileName).mid(target.size(), kMarker.size()).startsWith(kMarker))
        return false;
    for (qsizetype i = prefix; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        // isLetterOrNumber() also accepts letters such as é, which temporaryName() never uses.
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

TemporaryFile::TemporaryFile(const QString &shownName) : m_shownName(shownName) {}

TemporaryFile::~TemporaryFile()
{
    // Closed first, because Windows may refuse to remove an open file.
    if (m_handle != NativeFile::kNoHandle)
        NativeFile::close(m_handle);
    if (!m_path.isEmpty())
        NativeFile::remove(m_path);
}

FileResult TemporaryFile::write(const QString &besideTarget, const QByteArray &text,
                                NativeFile::Mode mode, Durability durability)
{
    FileResult result = create(besideTarget);
    if (!result.ok())
        return result;
    const char *data = text.constData();
    qint64 left = text.size();
    // A write may be partial: 4 of 10 bytes taken leaves 6 for the next round. Empty text skips
    // the loop and gives an empty file.
    while (left > 0) {
        qint64 written = 0;
        clearSystemError();
        if (!NativeFile::writeSome(m_handle, data, left, &written))
            return failure();
        // A write that takes nothing without an error: the disk is full.
        if (written == 0)
            return FileResult::failure(Problem::CannotWrite, m_shownName, Cause::NoSpace);
        data += written;
        left -= written;
    }
    // Needs the open handle, and comes before the sync so that the sync can cover it.
    NativeFile::setMode(m_handle, mode);
    clearSystemError();
    if (durability == Durability::Synced && !NativeFile::sync(m_handle))
        return failure();
    const NativeFile::Handle handle = m_handle;
    // Forgotten before closing, so the destructor cannot close it again even when close() fails.
    m_handle = NativeFile::kNoHandle;
    clearSystemError();
    if (!NativeFile::close(handle))
        return failure();
    return FileResult::success(m_shownName);
}

FileResult TemporaryFile::failure() const
{
    return systemFailure(Problem::CannotWrite, m_shownName);
}

FileResult TemporaryFile::create(const QString &besideTarget)
{
    for (int i = 0; i < kTemporaryTries; ++i) {
        const QString path = temporaryName(besideTarget);
        clearSystemError();
        m_handle = NativeFile::createExclusive(path);
        if (m_handle != NativeFile::kNoHandle) {
            m_path = path;
            return FileResult::success(m_shownName);
        }
        // Only a clash is worth another name; other errors would most likely repeat.
        if (!NativeFile::nameWasTaken())
            return failure();
    }
    return FileResult::failure(Problem::CannotWrite, m_shownName, Cause::Unknown);
}
