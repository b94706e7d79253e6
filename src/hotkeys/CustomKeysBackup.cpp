/*
 * Keeps what CustomKeys.txt held by giving its bytes, or the file itself, a time-stamped name in
 * the working folder. Copying first looks for an earlier backup with the same bytes and reuses it;
 * moving makes no such search. Both pass a name generator to the file routines, which call it with
 * 1, 2 and so on until a name is free.
 */
#include "CustomKeysBackup.h"

#include "CustomKeys.h"
#include "RegularFile.h"
#include "ReplaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString backupName(const QDateTime &now, int number)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (number < 2)
        return QStringLiteral("CustomKeys.backup-%1.txt").arg(stamp);
    return QStringLiteral("CustomKeys.backup-%1-%2.txt").arg(stamp).arg(number);
}

QString sameBackup(const QByteArray &bytes)
{
    const QStringList names = QDir().entryList({QStringLiteral("CustomKeys.backup-*.txt")},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        // The wildcard also lets through names such as CustomKeys.backup-old.txt, hence the
        // stricter check; comparing sizes first spares reading files that cannot match.
        if (!isBackupName(name) || QFileInfo(name).size() != bytes.size())
            continue;
        const FileBytes earlier = readRegularFile(name, bytes.size());
        // An earlier backup that cannot be read counts as different, so the bytes are saved once
        // more.
        if (earlier.result.ok() && earlier.bytes == bytes)
            return name;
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
                                 QString::fromLatin1(kCustomKeysFile), &backup.backupFile);
    return backup;
}

CustomKeysBackup moveCustomKeysAside(const QDateTime &now)
{
    CustomKeysBackup backup;
    backup.result = moveToNewName(
        QString::fromLatin1(kCustomKeysFile),
        [&now](int number) { return backupName(now, number); }, &backup.backupFile);
    return backup;
}
