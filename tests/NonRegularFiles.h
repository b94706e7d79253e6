#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Files that are not regular files, as a hostile or broken folder may hold
// them in place of the program's own.
namespace NonRegularFiles {

inline bool makeFifo(const QString &name)
{
    return ::mkfifo(QFile::encodeName(name).constData(), 0644) == 0;
}

// A device that reads like /dev/zero, made in the working folder so that a
// fault that writes through it replaces this copy and never the system's own.
// Needs root (the tests run as root).
inline bool makeZeroDevice(const QString &name)
{
    return ::mknod(QFile::encodeName(name).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

inline mode_t typeOf(const QString &name)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(name).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// The special file `kind` ("fifo", "device link" or "fifo link") made under
// `name`; what a link points to is name + ".target".
inline bool make(const QString &kind, const QString &name)
{
    const QString target = name + QStringLiteral(".target");
    if (kind == QLatin1String("fifo"))
        return makeFifo(name);
    if (kind == QLatin1String("device link"))
        return makeZeroDevice(target) && QFile::link(target, name);
    if (kind == QLatin1String("fifo link"))
        return makeFifo(target) && QFile::link(target, name);
    return false;
}

} // namespace NonRegularFiles
