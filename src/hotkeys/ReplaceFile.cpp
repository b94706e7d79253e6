#include "ReplaceFile.h"

#include "SystemError.h"

#include <QFileInfo>
#include <QSaveFile>

FileResult replaceFile(const QString &fileName, const QByteArray &text)
{
    using Problem = FileResult::Problem;
    using Cause = FileResult::Cause;

    // Only a regular file is replaced. QSaveFile follows a link and would put
    // a regular file in place of whatever it points to, a pipe or even a
    // device such as /dev/zero.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile()) {
        return FileResult::failure(Problem::CannotWrite, fileName,
                                   existing.isDir() ? Cause::IsDirectory : Cause::NotRegularFile);
    }

    QSaveFile file(fileName);
    clearSystemError();
    // Unbuffered, so that a short write (a full disk, a file-size limit) shows
    // here: a buffered QSaveFile can lose that error and still commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return systemFailure(Problem::CannotWrite, fileName);
    if (file.write(text) != text.size() || file.size() != text.size()) {
        FileResult failed = systemFailure(Problem::CannotWrite, fileName);
        // A short write may set no error of its own: the disk is full.
        if (failed.systemCode == 0)
            failed.cause = Cause::NoSpace;
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return systemFailure(Problem::CannotWrite, fileName);
    return FileResult::success(fileName);
}
