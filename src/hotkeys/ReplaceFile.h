#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Writing the program's files so that none is ever half-written: the bytes go
// into a temporary file beside the target, which takes the target's name only
// once every byte is written. On failure the old file is left exactly as it
// was and the temporary file is removed.
//
// Temporary files carry a marker of their own, "<name>.varnok-tmp-XXXXXX", so
// that the clean-up after a killed run can tell them from anything a player
// keeps beside the program's files.

enum class Durability
{
    // Synced to disk before it takes the name: files the player keeps.
    Synced,
    // Not synced: the fragments, which every start rebuilds anyway.
    Transient,
};

// Replaces the file whole or not at all. Only a regular file (or a link to
// one, which is followed) is replaced; a folder, pipe or device in its place
// is reported and left alone. The new file keeps the old one's permissions.
FileResult replaceFile(const QString &fileName, const QByteArray &text,
                       Durability durability = Durability::Synced);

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

// True for "<target>.varnok-tmp-" and six letters or digits.
bool isTemporaryFileOf(const QString &fileName, const QString &target);
