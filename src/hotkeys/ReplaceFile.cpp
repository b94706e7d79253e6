#include "ReplaceFile.h"

#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Problem = FileResult::Problem;
using Cause = FileResult::Cause;

const QLatin1String kMarker(".varnok-tmp-");
constexpr int kSuffixLength = 6;
// Names tried for a temporary file before giving up: a clash is a one in
// 56 billion event, so running out means something else is wrong.
constexpr int kTemporaryTries = 64;
// Numbered names tried for a file that must not replace anything.
constexpr int kFreeNameTries = 10000;

QString temporaryName(const QString &target)
{
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = target + kMarker;
    for (int i = 0; i < kSuffixLength; ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Where a replacement must go: a link to a regular file is followed, so the
// file it points to is replaced and the link stays, as the game sees it.
QString replacementTarget(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink() && info.isFile())
        return info.canonicalFilePath();
    return fileName;
}

#ifdef Q_OS_WIN

using NativeHandle = HANDLE;
const NativeHandle kNoHandle = INVALID_HANDLE_VALUE;

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

NativeHandle createExclusive(const QString &path)
{
    return ::CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool nameWasTaken()
{
    const DWORD code = ::GetLastError();
    return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
}

bool writeSome(NativeHandle handle, const char *data, qint64 size, qint64 *written)
{
    DWORD done = 0;
    const DWORD chunk = static_cast<DWORD>(qMin<qint64>(size, 1 << 30));
    const bool ok = ::WriteFile(handle, data, chunk, &done, nullptr);
    *written = done;
    return ok;
}

// Windows files take the folder's permissions; there is nothing to copy.
using Mode = int;
Mode modeOf(const QString &)
{
    return 0;
}
Mode modeForNewFile()
{
    return 0;
}
void setMode(NativeHandle, Mode) {}

bool syncHandle(NativeHandle handle)
{
    return ::FlushFileBuffers(handle);
}
bool closeHandle(NativeHandle handle)
{
    return ::CloseHandle(handle);
}
void removePath(const QString &path)
{
    ::DeleteFileW(nativePath(path).c_str());
}

bool renameOver(const QString &from, const QString &to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool hasReadOnlyMark(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(nativePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
bool renameNoReplace(const QString &from, const QString &to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_WRITE_THROUGH);
}

#else

using NativeHandle = int;
const NativeHandle kNoHandle = -1;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

NativeHandle createExclusive(const QString &path)
{
    // Readable by the owner alone until it gets its final permissions.
    return ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool nameWasTaken()
{
    return errno == EEXIST;
}

bool writeSome(NativeHandle handle, const char *data, qint64 size, qint64 *written)
{
    ssize_t done;
    do {
        done = ::write(handle, data, static_cast<size_t>(size));
    } while (done < 0 && errno == EINTR);
    *written = done < 0 ? 0 : done;
    return done >= 0;
}

using Mode = mode_t;

// The permissions of a regular file (a link is followed); 0 when none.
Mode modeOf(const QString &path)
{
    struct stat status = {};
    if (::stat(nativePath(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return status.st_mode & 07777;
}

bool hasReadOnlyMark(const QString &path)
{
    struct stat status = {};
    return ::stat(nativePath(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           !(status.st_mode & S_IWUSR);
}

Mode modeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Best effort: where the file system has no modes, the temporary keeps its
// owner-only ones, which are never less safe.
void setMode(NativeHandle handle, Mode mode)
{
    if (mode != 0)
        (void)::fchmod(handle, mode);
}

bool syncHandle(NativeHandle handle)
{
    return ::fsync(handle) == 0;
}
bool closeHandle(NativeHandle handle)
{
    return ::close(handle) == 0;
}
void removePath(const QString &path)
{
    ::unlink(nativePath(path).constData());
}

bool renameOver(const QString &from, const QString &to)
{
    return ::rename(nativePath(from).constData(), nativePath(to).constData()) == 0;
}

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    // A hard link never replaces an existing name either.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        return false;
    // A file system with neither: look, then rename, as closely as it allows.
    struct stat status = {};
    if (::lstat(target.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
}

#endif

// A temporary file beside its target, removed again unless it took a name.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString &shownName) : m_shownName(shownName) {}
    ~TemporaryFile()
    {
        if (m_handle != kNoHandle)
            closeHandle(m_handle);
        if (!m_path.isEmpty())
            removePath(m_path);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    const QString &path() const { return m_path; }

    // The bytes, with `mode` as permissions, closed and, when asked, synced.
    FileResult write(const QString &besideTarget, const QByteArray &text, Mode mode,
                     Durability durability)
    {
        FileResult result = create(besideTarget);
        if (!result.ok())
            return result;
        const char *data = text.constData();
        qint64 left = text.size();
        while (left > 0) {
            qint64 written = 0;
            clearSystemError();
            if (!writeSome(m_handle, data, left, &written))
                return failure();
            // A write that takes nothing without an error: the disk is full.
            if (written == 0)
                return FileResult::failure(Problem::CannotWrite, m_shownName, Cause::NoSpace);
            data += written;
            left -= written;
        }
        setMode(m_handle, mode);
        clearSystemError();
        if (durability == Durability::Synced && !syncHandle(m_handle))
            return failure();
        const NativeHandle handle = m_handle;
        m_handle = kNoHandle;
        clearSystemError();
        if (!closeHandle(handle))
            return failure();
        return FileResult::success(m_shownName);
    }

    // The file now has its name; nothing is left to remove.
    void taken() { m_path.clear(); }

    FileResult failure() const { return systemFailure(Problem::CannotWrite, m_shownName); }

private:
    FileResult create(const QString &besideTarget)
    {
        for (int i = 0; i < kTemporaryTries; ++i) {
            const QString path = temporaryName(besideTarget);
            clearSystemError();
            m_handle = createExclusive(path);
            if (m_handle != kNoHandle) {
                m_path = path;
                return FileResult::success(m_shownName);
            }
            if (!nameWasTaken())
                return failure();
        }
        return FileResult::failure(Problem::CannotWrite, m_shownName, Cause::Unknown);
    }

    QString m_shownName;
    QString m_path;
    NativeHandle m_handle = kNoHandle;
};

} // namespace

FileResult replaceFile(const QString &fileName, const QByteArray &text, Durability durability)
{
    // Only a regular file is replaced; renaming over a folder fails anyway,
    // and a pipe or device is not the program's to replace.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile()) {
        return FileResult::failure(Problem::CannotWrite, fileName,
                                   existing.isDir() ? Cause::IsDirectory : Cause::NotRegularFile);
    }
    const QString target = replacementTarget(fileName);
    const Mode oldMode = modeOf(target);

    TemporaryFile temporary(fileName);
    FileResult result =
        temporary.write(target, text, oldMode != 0 ? oldMode : modeForNewFile(), durability);
    if (!result.ok())
        return result;
    clearSystemError();
    if (!renameOver(temporary.path(), target))
        return temporary.failure();
    temporary.taken();
    return result;
}

bool isReadOnlyFile(const QString &fileName)
{
    return hasReadOnlyMark(replacementTarget(fileName));
}

FileResult writeNewFile(const std::function<QString(int)> &nameFor, const QByteArray &text,
                        const QString &permissionsOf, QString *chosen)
{
    const QString first = nameFor(1);
    TemporaryFile temporary(first);
    const Mode mode = modeOf(permissionsOf);
    FileResult result =
        temporary.write(first, text, mode != 0 ? mode : modeForNewFile(), Durability::Synced);
    if (!result.ok())
        return result;
    for (int number = 1; number <= kFreeNameTries; ++number) {
        const QString name = nameFor(number);
        clearSystemError();
        if (renameNoReplace(temporary.path(), name)) {
            temporary.taken();
            *chosen = name;
            return FileResult::success(name);
        }
        if (!nameWasTaken())
            return systemFailure(Problem::CannotWrite, name);
    }
    return FileResult::failure(Problem::CannotWrite, first, Cause::AlreadyExists);
}

FileResult moveToNewName(const QString &from, const std::function<QString(int)> &nameFor,
                         QString *chosen)
{
    for (int number = 1; number <= kFreeNameTries; ++number) {
        const QString name = nameFor(number);
        clearSystemError();
        if (renameNoReplace(from, name)) {
            *chosen = name;
            return FileResult::success(name);
        }
        if (!nameWasTaken())
            return systemFailure(Problem::CannotWrite, from);
    }
    return FileResult::failure(Problem::CannotWrite, from, Cause::AlreadyExists);
}

bool isTemporaryFileOf(const QString &fileName, const QString &target)
{
    const qsizetype prefix = target.size() + kMarker.size();
    if (fileName.size() != prefix + kSuffixLength || !fileName.startsWith(target) ||
        !QStringView(fileName).mid(target.size(), kMarker.size()).startsWith(kMarker))
        return false;
    for (qsizetype i = prefix; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}
