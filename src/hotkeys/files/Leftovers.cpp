#include "Leftovers.h"

#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "CustomKeysLocation.h"
#include "FileCommit.h"
#include "NativeFile.h"
#include "OwnFiles.h"
#include "ReplaceFile.h"
#include "StepLock.h"
#include "SystemError.h"
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

bool isLeftoverName(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    if (marker <= 0)
        return false;
    const QString target = fileName.left(marker);
    if (!isTemporaryFileOf(fileName, target))
        return false;
    return target == QLatin1String(kCustomKeysFile) || isBackupName(target) ||
           target == QLatin1String(FileCommit::kRecordFile) || OwnFiles::isCommittedFile(target);
}

namespace {

// CustomKeys.txt and its backups, where they are kept apart from the other
// files: there nothing else is the program's.
bool isCustomKeysLeftover(const QString &fileName)
{
    const qsizetype marker = fileName.lastIndexOf(QLatin1String(".varnok-tmp-"));
    if (marker <= 0 || !isTemporaryFileOf(fileName, fileName.left(marker)))
        return false;
    const QString target = fileName.left(marker);
    return target == QLatin1String(kCustomKeysFile) || isBackupName(target);
}

// The folders the clean-up looks into, each with what is left over there.
struct Place
{
    QDir folder;
    std::function<bool(const QString &)> isLeftover;
};

// The exit replaces the file a CustomKeys.txt link points to through a
// temporary file beside that file, in a folder of the player's: the one
// place outside its own folders where the program writes. Only that file's
// temporary files are the program's there.
void addBesideLinkedFile(QList<Place> *places)
{
    const QString customKeys = customKeysLocation().path;
    QString target;
    if (!NativeFile::isLink(customKeys) ||
        !replacementTarget(customKeys, Links::Follow, &target).ok() || target == customKeys)
        return;
    const QFileInfo linked(target);
    const QString linkedName = linked.fileName();
    places->append({linked.absoluteDir(), [linkedName](const QString &name) {
                        return isTemporaryFileOf(name, linkedName);
                    }});
}

QList<Place> places()
{
    QList<Place> found{{QDir(), isLeftoverName}};
    // Only looked into when it is there: nothing is made at start.
    const CustomKeysLocation &customKeys = customKeysLocation();
    if (customKeys.inDocuments && QFileInfo(customKeys.folder).isDir())
        found.append({QDir(customKeys.folder), isCustomKeysLeftover});
    addBesideLinkedFile(&found);
    return found;
}

QStringList namesIn(const QDir &folder)
{
    return folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
}

void removeIn(const Place &place, QList<FileResult> *failures)
{
    const QStringList waiting = FileCommit::waitingTemporaries(OwnFiles::isCommittedFile);
    for (const QString &name : namesIn(place.folder)) {
        // Those a step's record still waits for are the next try's.
        if (!place.isLeftover(name) || waiting.contains(name))
            continue;
        const QString path =
            place.folder.path() == QLatin1String(".") ? name : place.folder.filePath(name);
        clearSystemError();
        if (!QFile::remove(path))
            failures->append(systemFailure(FileResult::Problem::CannotDelete, path));
    }
}

} // namespace

QList<FileResult> removeLeftovers()
{
    const QList<Place> where = places();
    const bool any = std::any_of(where.cbegin(), where.cend(), [](const Place &place) {
        const QStringList names = namesIn(place.folder);
        return std::any_of(names.cbegin(), names.cend(), place.isLeftover);
    });
    // A lock a killed run left goes too, once taken over; anything else of
    // its name is reported.
    const QString lockName = QString::fromLatin1(FileCommit::kLockFile);
    if (!any && !NativeFile::isLink(lockName) && !QFileInfo::exists(lockName))
        return {};
    // The temporary files of another copy's step in progress are not left
    // over: with that step under way, nothing is removed.
    const FileCommit::StepLock lock;
    if (!lock.held())
        return {lock.result()};
    QList<FileResult> failures;
    for (const Place &place : where)
        removeIn(place, &failures);
    return failures;
}
