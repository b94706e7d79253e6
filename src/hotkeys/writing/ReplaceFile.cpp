#include "ReplaceFile.h"

#include "NativeFile.h"
#include "SystemError.h"

#include <QFileInfo>

namespace {

using Problem = FileResult::Problem;
using Cause = FileResult::Cause;

// Numbered names tried for a file that must not replace anything.
constexpr int kFreeNameTries = 10000;

} // namespace

FileResult replacementTarget(const QString &fileName, Links links, QString *target)
{
    *target = fileName;
    if (NativeFile::isLink(fileName)) {
        const QFileInfo info(fileName);
        if (links == Links::Replace)
            return FileResult::success(fileName);
        // A link to a regular file is followed; one to anything else is
        // judged by what it points to.
        if (info.isFile()) {
            *target = info.canonicalFilePath();
            return FileResult::success(fileName);
        }
        if (!info.exists()) {
            // The player's link leads nowhere: replacing it would lose it,
            // and a file made where it points would be one the player never
            // meant to have there.
            FileResult dangling =
                FileResult::failure(Problem::CannotWrite, fileName, Cause::DanglingLink);
            dangling.linkTarget = info.symLinkTarget();
            return dangling;
        }
    }
    // Only a regular file is replaced; renaming over a folder fails anyway,
    // and a pipe or device is not the program's to replace.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile()) {
        return FileResult::failure(Problem::CannotWrite, fileName,
                                   existing.isDir() ? Cause::IsDirectory : Cause::NotRegularFile);
    }
    return FileResult::success(fileName);
}

FileResult replaceFile(const QString &fileName, const QByteArray &text, Durability durability,
                       Links links)
{
    QString target;
    const FileResult allowed = replacementTarget(fileName, links, &target);
    if (!allowed.ok())
        return allowed;
    // A link that is replaced leaves its target's permissions to the target.
    const NativeFile::Mode oldMode = NativeFile::isLink(target) ? 0 : NativeFile::modeOf(target);

    TemporaryFile temporary(fileName);
    FileResult result = temporary.write(
        target, text, oldMode != 0 ? oldMode : NativeFile::modeForNewFile(), durability);
    if (!result.ok())
        return result;
    clearSystemError();
    if (!NativeFile::renameOver(temporary.path(), target))
        return renameFailure(fileName);
    temporary.taken();
    return result;
}

bool isReadOnlyFile(const QString &fileName)
{
    QString target;
    replacementTarget(fileName, Links::Follow, &target);
    return NativeFile::hasReadOnlyMark(target);
}

FileResult writeNewFile(const std::function<QString(int)> &nameFor, const QByteArray &text,
                        const QString &permissionsOf, QString *chosen)
{
    const QString first = nameFor(1);
    TemporaryFile temporary(first);
    const NativeFile::Mode mode = NativeFile::modeOf(permissionsOf);
    FileResult result = temporary.write(
        first, text, mode != 0 ? mode : NativeFile::modeForNewFile(), Durability::Synced);
    if (!result.ok())
        return result;
    for (int number = 1; number <= kFreeNameTries; ++number) {
        const QString name = nameFor(number);
        clearSystemError();
        if (NativeFile::renameNoReplace(temporary.path(), name)) {
            temporary.taken();
            *chosen = name;
            return FileResult::success(name);
        }
        if (!NativeFile::nameWasTaken())
            return systemFailure(Problem::CannotWrite, name);
    }
    return FileResult::failure(Problem::CannotWrite, first, Cause::AlreadyExists);
}

FileResult moveToNewName(const QString &from, const std::function<QString(int)> &nameFor,
                         QString *chosen)
{
    for (int number = 1; number <= kFreeNameTries; ++number) {
        const QString name = nameFor(number);
        clearSystemError();
        if (NativeFile::renameNoReplace(from, name)) {
            *chosen = name;
            return FileResult::success(name);
        }
        if (!NativeFile::nameWasTaken())
            return systemFailure(Problem::CannotWrite, from);
    }
    return FileResult::failure(Problem::CannotWrite, from, Cause::AlreadyExists);
}
