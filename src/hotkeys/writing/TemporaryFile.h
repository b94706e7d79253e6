#pragma once

#include "FileResult.h"
#include "NativeFile.h"

#include <QByteArray>
#include <QString>

// Every file the program writes first goes into a temporary file beside it,
// "<name>.varnok-tmp-" and six letters or digits (ml.dat.varnok-tmp-AbCdEf),
// which takes the file's name only once complete. The marker lets the
// clean-up after a killed run tell such a file from anything a player keeps
// beside the program's files.

enum class Durability
{
    // Synced to disk before it takes the name: files the player keeps.
    Synced,
    // Not synced: the fragments, which every start rebuilds anyway.
    Transient,
};

// The failure of renaming a temporary file over its target, from the last
// system error: a temporary file that is gone (something else removed it
// since it was written) has a cause of its own.
FileResult renameFailure(const QString &shownName);

// True for "<target>.varnok-tmp-" and six letters or digits.
bool isTemporaryFileOf(const QString &fileName, const QString &target);

// A temporary file beside its target, removed again when it is destroyed
// unless it took a name.
class TemporaryFile
{
public:
    // Failures are reported under `shownName`, the file the user knows.
    explicit TemporaryFile(const QString &shownName);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    const QString &path() const { return m_path; }

    // Creates a new temporary file beside `besideTarget` holding the bytes,
    // with `mode` as permissions, closed and, when asked, synced.
    FileResult write(const QString &besideTarget, const QByteArray &text, NativeFile::Mode mode,
                     Durability durability);

    // The file now has its name (or is to be kept): nothing is left to remove.
    void taken() { m_path.clear(); }

    FileResult failure() const;

private:
    FileResult create(const QString &besideTarget);

    QString m_shownName;
    QString m_path;
    NativeFile::Handle m_handle = NativeFile::kNoHandle;
};
