/*
 * Turns the last system error into a FileResult that names a cause. A caller clears the error,
 * makes its call and, if that fails, asks systemFailure() at once, which reads the code and maps
 * it. Clearing first matters when a call fails without setting an error: the code is then 0, which
 * maps to Cause::Unknown instead of a stale cause.
 */
#include "SystemError.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

int lastSystemError()
{
#ifdef Q_OS_WIN
    return static_cast<int>(::GetLastError());
#else
    return errno;
#endif
}

void clearSystemError()
{
#ifdef Q_OS_WIN
    ::SetLastError(ERROR_SUCCESS);
#else
    errno = 0;
#endif
}

FileResult::Cause causeOfSystemError(int code)
{
    using Cause = FileResult::Cause;
    switch (code) {
#ifdef Q_OS_WIN
    case ERROR_ACCESS_DENIED:
        return Cause::PermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Cause::NoSpace;
    case ERROR_WRITE_PROTECT:
        return Cause::ReadOnlyFileSystem;
    case ERROR_DIRECTORY:
        return Cause::IsDirectory;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Cause::NoSuchFile;
    // Another program (the game, an editor, a virus scanner) holds the file.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return Cause::InUse;
    case ERROR_FILE_TOO_LARGE:
        return Cause::TooLarge;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return Cause::AlreadyExists;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return Cause::DiskError;
#else
    case EACCES:
        return Cause::PermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota counts as a full disk.
    case EDQUOT:
#endif
        return Cause::NoSpace;
    case EROFS:
        return Cause::ReadOnlyFileSystem;
    case EISDIR:
        return Cause::IsDirectory;
    case ENOENT:
    // Part of the path is no folder, so nothing can exist under it; FileBytes::missing() is true
    // as for ENOENT.
    case ENOTDIR:
        return Cause::NoSuchFile;
    case ETXTBSY:
    case EBUSY:
        return Cause::InUse;
    case EPERM:
        return Cause::NotPermitted;
    case EFBIG:
        return Cause::TooLarge;
    case EEXIST:
        return Cause::AlreadyExists;
    case EIO:
        return Cause::DiskError;
#endif
    default:
        return Cause::Unknown;
    }
}

FileResult systemFailure(FileResult::Problem problem, const QString &fileName)
{
    // Read before the result is built, which could overwrite it. The number is passed on too, so
    // an Unknown cause still carries it.
    const int code = lastSystemError();
    return FileResult::failure(problem, fileName, causeOfSystemError(code), code);
}
