#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Before the exit changes a line of the player's CustomKeys.txt that this run
// did not change, the file's exact bytes are kept beside it in a backup file
// of its own, CustomKeys.backup-YYYYMMDD-HHMMSS.txt. A backup never takes a
// name that is in use, so no earlier backup, nor anything else, is ever
// overwritten.

// CustomKeys.backup-YYYYMMDD-HHMMSS.txt, with "-2", "-3"... before ".txt" for
// further backups within the same second.
bool isBackupName(const QString &fileName);

struct CustomKeysBackup
{
    // Fails when the backup could not be made; CustomKeys.txt must not be
    // replaced then.
    FileResult result;
    QString backupFile; // beside CustomKeys.txt: a bare name in the working folder
};

// Keeps these bytes of CustomKeys.txt in a new backup file, as readable as
// CustomKeys.txt itself. An earlier backup that already holds exactly these
// bytes (made by a first try of an exit that could then not finish) is
// named instead of making another.
CustomKeysBackup backUpCustomKeys(const QByteArray &bytes, const QDateTime &now);

// Renames CustomKeys.txt itself to a new backup name, for a file too large to
// read: nothing of it needs to be read, and nothing of it is lost.
CustomKeysBackup moveCustomKeysAside(const QDateTime &now);
