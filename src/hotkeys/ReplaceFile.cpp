#include "ReplaceFile.h"

#include <QSaveFile>

FileResult replaceFile(const QString &fileName, const QByteArray &text)
{
    auto failed = [&](QSaveFile &file) {
        // A short write sets no error of its own: the disk is full or the file
        // too large for the system's limit.
        const QString reason = file.error() == QFileDevice::NoError
                                   ? QStringLiteral("No space left on device")
                                   : file.errorString();
        file.cancelWriting();
        return FileResult::failure(FileResult::Problem::CannotWrite, fileName, reason);
    };

    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk, a file-size limit) shows
    // here: a buffered QSaveFile can lose that error and still commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file);
    if (file.write(text) != text.size() || file.size() != text.size())
        return failed(file);
    if (!file.commit())
        return FileResult::failure(FileResult::Problem::CannotWrite, fileName, file.errorString());
    return FileResult::success(fileName);
}
