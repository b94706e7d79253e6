/*
 * Does the file work that needs the system's own calls, once for Windows and once for POSIX:
 * creating, writing and syncing through a handle, renaming, and asking about modes and links. Most
 * calls report failure as false and leave the reason in GetLastError() or errno, so a caller must
 * read it before another system call overwrites it. A mode of 0 means "none known" throughout;
 * FileCommit then takes modeForNewFile() instead.
 */
#include "NativeFile.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace NativeFile {

#ifdef Q_OS_WIN

const Handle kNoHandle = INVALID_HANDLE_VALUE;

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

Handle createExclusive(const QString &path)
{
    // The share mode of 0 keeps others from opening the file until the handle is closed.
    return ::CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool nameWasTaken()
{
    // Tells only about the last failed call, so it must be asked straight after it.
    const DWORD code = ::GetLastError();
    return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
}

bool writeSome(Handle handle, const char *data, qint64 size, qint64 *written)
{
    DWORD done = 0;
    // WriteFile takes a 32-bit size, so one call writes at most 1 GiB: 3 GiB need at least three
    // calls, each going on after `written` bytes.
    const DWORD chunk = static_cast<DWORD>(qMin<qint64>(size, 1 << 30));
    const bool ok = ::WriteFile(handle, data, chunk, &done, nullptr);
    *written = done;
    return ok;
}

bool sync(Handle handle)
{
    return ::FlushFileBuffers(handle);
}

bool close(Handle handle)
{
    return ::CloseHandle(handle);
}

void remove(const QString &path)
{
    ::DeleteFileW(nativePath(path).c_str());
}

bool syncFolder(const QString &)
{
    // NTFS journals names; the renames below are made write-through.
    return true;
}

bool renameOver(const QString &from, const QString &to)
{
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool renameNoReplace(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    return ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_WRITE_THROUGH);
}

// Windows files take the folder's permissions; there is nothing to copy.
Mode modeOf(const QString &)
{
    return 0;
}

Mode modeForNewFile()
{
    return 0;
}

void setMode(Handle, Mode) {}

bool hasReadOnlyMark(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(nativePath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so it must be ruled out before a single bit means
    // anything.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

bool isLink(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(nativePath(path).c_str());
    // Junctions and other reparse points count too, not only symbolic links.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

#else

const Handle kNoHandle = -1;

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

Handle createExclusive(const QString &path)
{
    // Readable by the owner alone until it gets its final permissions.
    return ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool nameWasTaken()
{
    return errno == EEXIST;
}

bool writeSome(Handle handle, const char *data, qint64 size, qint64 *written)
{
    ssize_t done;
    do {
        // A signal may interrupt the write before any byte is taken; it is then simply repeated. A
        // short write is a success, with the rest left to the caller.
        done = ::write(handle, data, static_cast<size_t>(size));
    } while (done < 0 && errno == EINTR);
    *written = done < 0 ? 0 : done;
    return done >= 0;
}

bool sync(Handle handle)
{
    return ::fsync(handle) == 0;
}

bool close(Handle handle)
{
    return ::close(handle) == 0;
}

void remove(const QString &path)
{
    ::unlink(nativePath(path).constData());
}

bool syncFolder(const QString &folder)
{
    // An empty name stands for the working folder, which is what FileCommit passes.
    const int fd = ::open(nativePath(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close() may change errno, and the caller should see why fsync failed.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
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
    // Only errors that can mean "not supported here" go on to the next way. EEXIST returns at
    // once, with errno still set for nameWasTaken().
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
    // lstat does not follow links, so even a link to nothing counts as a taken name.
    if (::lstat(target.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
}

Mode modeOf(const QString &path)
{
    struct stat status = {};
    // stat follows a link, so the mode is that of the file it points to.
    if (::stat(nativePath(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return status.st_mode & 07777;
}

Mode modeForNewFile()
{
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void setMode(Handle handle, Mode mode)
{
    // fchmod ignores the umask, hence the masking in modeForNewFile(). With 0 the file keeps the
    // 0600 it was created with.
    if (mode != 0)
        (void)::fchmod(handle, static_cast<mode_t>(mode));
}

bool hasReadOnlyMark(const QString &path)
{
    struct stat status = {};
    // Looks at the owner's write bit alone: 0444 is marked, 0644 is not.
    return ::stat(nativePath(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           !(status.st_mode & S_IWUSR);
}

bool isLink(const QString &path)
{
    struct stat status = {};
    // True for a dangling link as well, which an existence check that follows links would miss.
    return ::lstat(nativePath(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

#endif

} // namespace NativeFile
