#include "RegularFile.h"

#include "SystemError.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileResult openRegularFile(QFile &file, const QString &fileName)
{
    using Problem = FileResult::Problem;
    using Cause = FileResult::Cause;
#ifdef Q_OS_UNIX
    // Opened without waiting, then judged by what was opened: a check by name
    // before opening could be overtaken by a pipe put in the file's place,
    // and opening a pipe for reading blocks in open() itself.
    clearSystemError();
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(Problem::CannotRead, fileName);
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        const FileResult failed = systemFailure(Problem::CannotRead, fileName);
        ::close(fd);
        return failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return FileResult::failure(Problem::CannotRead, fileName,
                                   S_ISDIR(status.st_mode) ? Cause::IsDirectory
                                                           : Cause::NotRegularFile);
    }
    // A regular file reads the same either way; plain blocking reads from here.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(fileName);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::failure(Problem::CannotRead, fileName, Cause::Unknown);
    }
#else
    // Windows has no pipes or devices among a folder's files.
    const QFileInfo info(fileName);
    if (!info.exists())
        return FileResult::failure(Problem::CannotRead, fileName, Cause::NoSuchFile);
    if (info.isDir())
        return FileResult::failure(Problem::CannotRead, fileName, Cause::IsDirectory);
    if (!info.isFile())
        return FileResult::failure(Problem::CannotRead, fileName, Cause::NotRegularFile);
    file.setFileName(fileName);
    clearSystemError();
    if (!file.open(QIODevice::ReadOnly))
        return systemFailure(Problem::CannotRead, fileName);
#endif
    return FileResult::success(fileName);
}

FileBytes readRegularFile(const QString &fileName, qint64 maxBytes)
{
    FileBytes read;
    QFile file;
    read.result = openRegularFile(file, fileName);
    if (!read.result.ok())
        return read;
    if (file.size() > maxBytes) {
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::TooLarge);
        return read;
    }
    // One byte more than allowed shows a file that grew while it was read.
    clearSystemError();
    read.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.result = systemFailure(FileResult::Problem::CannotRead, fileName);
        read.bytes.clear();
    } else if (read.bytes.size() > maxBytes) {
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::TooLarge);
        read.bytes.clear();
    }
    return read;
}

bool namePresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
