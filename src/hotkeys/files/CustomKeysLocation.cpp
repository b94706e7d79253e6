/*
 * Works out once per process which CustomKeys.txt the program uses, and keeps the answer in one
 * function-local static. Finding the build marker selects the documents folder, provided that
 * folder is usable; otherwise the bare name in the working folder stands. Callers reach the answer
 * through customKeysLocation(), which decides on first use, and makeCustomKeysFolder() relies on
 * it to create whatever folders are absent before a write.
 */
#include "CustomKeysLocation.h"

#include "CustomKeys.h"
#include "RegularFile.h"
#include "SystemError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Makes a single level: the parent must already be there, and a folder that already exists counts
// as failure. The system's error is left for the caller to read.
bool makeOneFolder(const QString &path)
{
#ifdef Q_OS_WIN
    return ::CreateDirectoryW(QDir::toNativeSeparators(path).toStdWString().c_str(), nullptr);
#else
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
#endif
}

// A folder the file may go into: an absolute path below the root of a disk.
bool isUsableFolder(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path) && !QDir(path).isRoot();
}

std::optional<CustomKeysLocation> &decided()
{
    static std::optional<CustomKeysLocation> location;
    return location;
}

} // namespace

QString CustomKeysLocation::beside(const QString &fileName) const
{
    return folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName;
}

QString CustomKeysLocation::shownName() const
{
    return QDir::toNativeSeparators(path);
}

bool isBuildInfoInstall(const QString &workingFolder)
{
    QDir folder(QDir(workingFolder).absolutePath());
    // Level 0 is the folder itself, so a start in root/_retail_/x86_64 looks in x86_64, then
    // _retail_, then root.
    for (int level = 0; level < 3; ++level) {
        if (namePresent(folder.filePath(QLatin1String(kBuildInfoFile))))
            return true;
        if (!folder.cdUp())
            break;
    }
    return false;
}

CustomKeysLocation locateCustomKeys(const QString &workingFolder, const QString &documentsFolder)
{
    CustomKeysLocation location;
    location.path = QString::fromLatin1(kCustomKeysFile);
    if (!isBuildInfoInstall(workingFolder))
        return location;
    if (!isUsableFolder(documentsFolder)) {
        location.noDocumentsFolder = true;
        return location;
    }
    location.inDocuments = true;
    location.folder = QDir::cleanPath(QDir(documentsFolder).absolutePath() + QLatin1Char('/') +
                                      QLatin1String(kCustomKeysInDocuments));
    // The folder must be set before this: beside() joins it to the bare name that path still
    // holds.
    location.path = location.beside(location.path);
    return location;
}

QString systemDocumentsFolder()
{
#ifndef Q_OS_WIN
    const QString home = qEnvironmentVariable("HOME");
    if (!isUsableFolder(home))
        return {};
#endif
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isUsableFolder(documents) ? documents : QString();
}

const CustomKeysLocation &customKeysLocation()
{
    if (!decided()) {
        // The system is asked for the documents folder only where it is
        // needed: a classic folder, the usual case, starts without it.
        const bool newer = isBuildInfoInstall(QDir::currentPath());
        decideCustomKeysLocation(newer ? systemDocumentsFolder() : QString());
    }
    // The reference points into the shared static, so it must not be used after
    // forgetCustomKeysLocation() empties it.
    return *decided();
}

void decideCustomKeysLocation(const QString &documentsFolder)
{
    decided() = locateCustomKeys(QDir::currentPath(), documentsFolder);
}

void forgetCustomKeysLocation()
{
    decided().reset();
}

FileResult makeCustomKeysFolder()
{
    const CustomKeysLocation &location = customKeysLocation();
    if (!location.inDocuments)
        return FileResult::success();
    // The missing folders, outermost first, below the nearest one that is there.
    QStringList missing;
    QString folder = location.folder;
    // With only /home/u there, this climbs from CustomKeyBindings to /home/u and leaves missing as
    // Documents, Warcraft III, CustomKeyBindings, each as a full path.
    while (!namePresent(folder)) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        // A root is its own parent; without this stop, an absent drive would loop forever.
        if (parent == folder)
            break;
        folder = parent;
    }
    if (namePresent(folder) && !QFileInfo(folder).isDir()) {
        // A file where a folder must be: nothing can be made inside it.
        return FileResult::failure(FileResult::Problem::CannotMakeFolder, folder,
                                   FileResult::Cause::AlreadyExists);
    }
    for (const QString &path : missing) {
        clearSystemError();
        // Stops at the first failure; folders made before it stay.
        if (!makeOneFolder(path))
            return systemFailure(FileResult::Problem::CannotMakeFolder, path);
    }
    return FileResult::success();
}
