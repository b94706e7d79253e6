/*
 * Keeps the old CustomKeys.txt under a stamped name, either by writing its bytes to a new file or
 * by renaming the file itself. Both ways hand backupName() to a helper that asks it for names by
 * number. The first way looks for an identical earlier backup before it writes one. The pattern in
 * isBackupName() has to accept what backupName() makes, or that search would miss earlier backups
 * and repeated exits would pile up copies.
 */
#include "CustomKeysBackup.h"

#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "RegularFile.h"
#include "ReplaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Beside CustomKeys.txt, wherever that is.
QString backupName(const QDateTime &now, int number)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The stamp is only good to the second, so the number tells names within one second apart: 0
    // or 1 adds nothing, 3 adds "-3".
    if (number < 2)
        return customKeysLocation().beside(QStringLiteral("CustomKeys.backup-%1.txt").arg(stamp));
    return customKeysLocation().beside(
        QStringLiteral("CustomKeys.backup-%1-%2.txt").arg(stamp).arg(number));
}

QString sameBackup(const QByteArray &bytes)
{
    const CustomKeysLocation &location = customKeysLocation();
    const QDir folder(location.folder.isEmpty() ? QStringLiteral(".") : location.folder);
    const QStringList names = folder.entryList({QStringLiteral("CustomKeys.backup-*.txt")},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = location.beside(name);
        // The wildcard also lets through names such as CustomKeys.backup-old.txt. Comparing sizes
        // first avoids reading files that cannot match.
        if (!isBackupName(name) || QFileInfo(path).size() != bytes.size())
            continue;
        const FileBytes earlier = readRegularFile(path, bytes.size());
        if (earlier.result.ok() && earlier.bytes == bytes)
            return path;
    }
    return {};
}

} // namespace

bool isBackupName(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^CustomKeys\\.backup-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.txt$"));
    return pattern.match(fileName).hasMatch();
}

CustomKeysBackup backUpCustomKeys(const QByteArray &bytes, const QDateTime &now)
{
    CustomKeysBackup backup;
    backup.backupFile = sameBackup(bytes);
    if (!backup.backupFile.isEmpty()) {
        backup.result = FileResult::success(backup.backupFile);
        return backup;
    }
    backup.result = writeNewFile([&now](int number) { return backupName(now, number); }, bytes,
                                 customKeysLocation().path, &backup.backupFile);
    return backup;
}

CustomKeysBackup moveCustomKeysAside(const QDateTime &now)
{
    CustomKeysBackup backup;
    backup.result = moveToNewName(
        customKeysLocation().path, [&now](int number) { return backupName(now, number); },
        &backup.backupFile);
    return backup;
}
