#include "Leftovers.h"

#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "HotkeyCategory.h"
#include "ReplaceFile.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>

bool isLeftoverName(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    if (marker <= 0)
        return false;
    const QString target = fileName.left(marker);
    if (!isTemporaryFileOf(fileName, target))
        return false;
    if (target == QLatin1String(kCustomKeysFile) || isBackupName(target))
        return true;
    for (const HotkeyCategory *category : Categories::all()) {
        if (target == QLatin1String(category->fragmentFile) ||
            target == QLatin1String(category->savedChoicesFile))
            return true;
    }
    return false;
}

QList<FileResult> removeLeftovers()
{
    QList<FileResult> failures;
    const QStringList names = QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isLeftoverName(name))
            continue;
        clearSystemError();
        if (!QFile::remove(name))
            failures.append(systemFailure(FileResult::Problem::CannotDelete, name));
    }
    return failures;
}
