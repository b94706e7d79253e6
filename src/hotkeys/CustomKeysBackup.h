#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// CustomKeys.txt is replaced whole at exit, but a player's own file may hold
// hotkeys of other races, other units or comments. Before such a file is
// replaced, its exact bytes are kept beside it in a backup file of its own,
// CustomKeys.backup-YYYYMMDD-HHMMSS.txt, never overwriting an earlier one.

// True when every line is one the program writes itself: one of its sections,
// or one of that section's key lines with its number of letters (whatever the
// letters), each line ending in CR LF. An empty text holds nothing to keep.
bool isOwnCustomKeys(const QByteArray &text);

// CustomKeys.backup-YYYYMMDD-HHMMSS.txt, with "-2", "-3"... before ".txt" for
// further backups within the same second.
bool isBackupName(const QString &fileName);

struct CustomKeysBackup
{
    // Fails when the file holds something of the player's that could not be
    // read or saved; CustomKeys.txt must not be replaced then.
    FileResult result;
    QString backupFile; // empty when no backup was needed
};

// Keeps CustomKeys.txt's bytes when it holds anything the program would not
// write itself. Nothing is written when there is no such file, when it is the
// program's own, when it is no regular file (there is nothing in it to keep),
// or when an earlier backup already holds exactly these bytes.
CustomKeysBackup backUpCustomKeys(const QDateTime &now);
