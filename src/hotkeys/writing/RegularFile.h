#pragma once

#include "FileResult.h"

#include <QByteArray>

class QFile;

// Reading the program's files safely. Only a regular file is ever read (a link
// is followed to what it points to): a pipe would make the program wait
// forever, and a device such as /dev/zero never ends. Anything else counts as
// a file that cannot be read, and nothing here ever blocks on it.

// Opens the file for reading, or says why not. A missing file fails with
// Cause::NoSuchFile.
FileResult openRegularFile(QFile &file, const QString &fileName);

struct FileBytes
{
    FileResult result;
    QByteArray bytes;

    // Nothing by that name, or a link that points nowhere.
    bool missing() const { return result.cause == FileResult::Cause::NoSuchFile; }
};

// Something of that name is there, whatever it is: a file, a folder, a pipe
// or a link, one that points nowhere too.
bool namePresent(const QString &path);

// The whole file, when it is a regular file of at most maxBytes bytes; a
// larger one fails with Cause::TooLarge and is never read past that bound.
FileBytes readRegularFile(const QString &fileName, qint64 maxBytes);
