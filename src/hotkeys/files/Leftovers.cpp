#include "Leftovers.h"

#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "CustomKeysLocation.h"
#include "FileCommit.h"
#include "OwnFiles.h"
#include "SystemError.h"
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool isLeftoverName(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    if (marker <= 0)
        return false;
    const QString target = fileName.left(marker);
    if (!isTemporaryFileOf(fileName, target))
        return false;
    return target == QLatin1String(kCustomKeysFile) || isBackupName(target) ||
           target == QLatin1String(FileCommit::kRecordFile) || OwnFiles::isCommittedFile(target);
}

namespace {

// CustomKeys.txt and its backups, where they are kept apart from the other
// files: there nothing else is the program's.
bool isCustomKeysLeftover(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    if (marker <= 0 || !isTemporaryFileOf(fileName, fileName.left(marker)))
        return false;
    const QString target = fileName.left(marker);
    return target == QLatin1String(kCustomKeysFile) || isBackupName(target);
}

void removeIn(const QDir &folder, bool (*isLeftover)(const QString &), QList<FileResult> *failures)
{
    const QStringList waiting = FileCommit::waitingTemporaries(OwnFiles::isCommittedFile);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        // Those a step's record still waits for are the next try's.
        if (!isLeftover(name) || waiting.contains(name))
            continue;
        const QString path = folder.path() == QLatin1String(".") ? name : folder.filePath(name);
        clearSystemError();
        if (!QFile::remove(path))
            failures->append(systemFailure(FileResult::Problem::CannotDelete, path));
    }
}

} // namespace

QList<FileResult> removeLeftovers()
{
    QList<FileResult> failures;
    removeIn(QDir(), isLeftoverName, &failures);
    // Only looked into when it is there: nothing is made at start.
    const CustomKeysLocation &customKeys = customKeysLocation();
    if (customKeys.inDocuments && QFileInfo(customKeys.folder).isDir())
        removeIn(QDir(customKeys.folder), isCustomKeysLeftover, &failures);
    return failures;
}
