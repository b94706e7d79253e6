/*
 * Deletes temporary files left in the working folder, but only those whose name is one of the
 * program's own file names followed by the temporary marker and suffix. Names still waited for are
 * kept, and a failed deletion is noted while the remaining files are still tried.
 */
#include "Leftovers.h"

#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "FileCommit.h"
#include "OwnFiles.h"
#include "SystemError.h"
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>

bool isLeftoverName(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    // At 0 the marker would have no target name before it.
    if (marker <= 0)
        return false;
    const QString target = fileName.left(marker);
    if (!isTemporaryFileOf(fileName, target))
        return false;
    return target == QLatin1String(kCustomKeysFile) || isBackupName(target) ||
           target == QLatin1String(FileCommit::kRecordFile) || OwnFiles::isCategoryFile(target);
}

QList<FileResult> removeLeftovers()
{
    QList<FileResult> failures;
    // Those a step's record still waits for are the next try's.
    const QStringList waiting = FileCommit::waitingTemporaries();
    const QStringList names = QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isLeftoverName(name) || waiting.contains(name))
            continue;
        // Clears any older error, so that a reported reason comes from this deletion.
        clearSystemError();
        if (!QFile::remove(name))
            failures.append(systemFailure(FileResult::Problem::CannotDelete, name));
    }
    return failures;
}
