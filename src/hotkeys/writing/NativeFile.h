#pragma once

#include <QByteArray>
#include <QString>

// The few calls on the operating system's own files that Qt does not offer
// as the program needs them: creating a file that must not exist yet,
// syncing a file or a folder to the disk, renaming with or without
// replacing, and reading a file's mode without following a link. Each sets
// the system's last error on failure (see SystemError.h).
namespace NativeFile {

#ifdef Q_OS_WIN
using Handle = void *;
#else
using Handle = int;
#endif
extern const Handle kNoHandle;

// Creates the file for writing; fails when the name is taken.
Handle createExclusive(const QString &path);
bool nameWasTaken();
// Writes some of the bytes; *written says how many.
bool writeSome(Handle handle, const char *data, qint64 size, qint64 *written);
bool sync(Handle handle);
bool close(Handle handle);
void remove(const QString &path);

// Syncs the folder's list of names to the disk, so that files created or
// renamed in it stay so across a power loss. Windows journals them itself;
// some file systems cannot, and say so.
bool syncFolder(const QString &folder);

bool renameOver(const QString &from, const QString &to);
// Fails when `to` is taken, even by a name created a moment before.
bool renameNoReplace(const QString &from, const QString &to);

// The permissions a file's replacement keeps, 0 where the system has none
// to copy (Windows, or no regular file there). A link is followed.
using Mode = unsigned int;
Mode modeOf(const QString &path);
// The permissions of a new file: what the process would give one.
Mode modeForNewFile();
// Best effort: where the file system has no modes, the file keeps its own.
void setMode(Handle handle, Mode mode);

// A regular file (a link followed) marked read-only: the read-only
// attribute on Windows, no write permission for its owner elsewhere.
bool hasReadOnlyMark(const QString &path);

// True for a symbolic link (or a Windows reparse point), whatever it points to.
bool isLink(const QString &path);

} // namespace NativeFile
