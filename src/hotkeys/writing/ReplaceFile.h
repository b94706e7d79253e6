#pragma once

#include "FileResult.h"
#include "TemporaryFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Writing a file so that it is never half-written: the bytes go into a
// temporary file beside the target, which takes the target's name only once
// every byte is written. On failure the old file is left exactly as it was
// and the temporary file is removed.

// What a symbolic link in the file's place means.
enum class Links
{
    // The program's own files: a link carrying one of their names is
    // replaced by the file itself, and what it points to is left untouched,
    // so the program never writes through a link into a file of the player's.
    Replace,
    // The player's CustomKeys.txt: a link there is the player's way of
    // keeping the file elsewhere, and the file it points to is replaced. A
    // link that points nowhere is neither replaced nor written through
    // (Cause::DanglingLink).
    Follow,
};

// Replaces the file whole or not at all. A regular file (or a link, as
// `links` says) is replaced; a folder, pipe or device in its place is
// reported and left alone. The new file keeps a replaced file's permissions.
FileResult replaceFile(const QString &fileName, const QByteArray &text,
                       Durability durability = Durability::Synced, Links links = Links::Replace);

// Where a replacement of the file goes, and whether it may go there: the
// name itself, or for a followed link the file it points to. Fails for a
// folder, pipe or device.
FileResult replacementTarget(const QString &fileName, Links links, QString *target);

// True for a regular file (or a link to one) marked read-only: the
// read-only attribute on Windows, no write permission for its owner
// elsewhere. The mode is what counts, not whether this process could write
// it: root may write anything.
bool isReadOnlyFile(const QString &fileName);

// Writes a file that must not replace anything: the bytes take the first of
// nameFor(1), nameFor(2), ... that is free at the moment of taking it (a
// no-replace link or rename), so a name taken meanwhile is never overwritten.
// The file gets the permissions of `permissionsOf` (on systems that have
// them), so a copy is no more readable than its original. *chosen is the
// name it took.
FileResult writeNewFile(const std::function<QString(int)> &nameFor, const QByteArray &text,
                        const QString &permissionsOf, QString *chosen);

// Renames `from` to the first free name of nameFor(1), nameFor(2), ...,
// never onto a name that is taken.
FileResult moveToNewName(const QString &from, const std::function<QString(int)> &nameFor,
                         QString *chosen);
