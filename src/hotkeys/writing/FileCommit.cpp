#include "FileCommit.h"

#include "NativeFile.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "StepLock.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <memory>

namespace FileCommit {

namespace {

using Problem = FileResult::Problem;
using Cause = FileResult::Cause;

std::function<bool(const QString &)> g_stepHook;

const QByteArray kRecordHeader("varnok-commit 1");
const QByteArray kRecordEnd("end");
const QByteArray kLineEnd("\r\n");

// The last record this process wrote: while the record on disk is this one,
// a step of this run waits to be finished. The temporary files' random
// names make it the only one of its bytes.
QByteArray g_ownRecord;

QString recordName()
{
    return QString::fromLatin1(kRecordFile);
}

// False when a test makes this step fail; the failure then reads as the
// input/output error of a failing disk.
bool stepAllowed(const QString &step)
{
    return !g_stepHook || g_stepHook(step);
}

FileResult stepFailure(Problem problem, const QString &fileName)
{
    return FileResult::failure(problem, fileName, Cause::DiskError);
}

// One line of a record: rename a temporary file over its target, or remove
// a target (one the step takes away, or one that did not exist before a
// step that is put back).
struct Entry
{
    QString temporary; // empty: remove the target
    QString target;
};

QByteArray recordText(const QList<Entry> &entries)
{
    QByteArray text = kRecordHeader + kLineEnd;
    for (const Entry &entry : entries) {
        if (entry.temporary.isEmpty())
            text += "remove\t" + entry.target.toUtf8() + kLineEnd;
        else
            text += "rename\t" + entry.temporary.toUtf8() + '\t' + entry.target.toUtf8() + kLineEnd;
    }
    return text + kRecordEnd + kLineEnd;
}

// The record's entries; false when it is not exactly as the program writes
// it: CR LF after every line, and each of its lines naming one of the
// program's own files, at most once, and a temporary file of that file.
bool parseRecord(const QByteArray &text, const OwnFileTest &isOwnFile, QList<Entry> *entries)
{
    if (!text.endsWith(kLineEnd))
        return false;
    QList<QByteArray> lines = text.chopped(kLineEnd.size()).split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].endsWith('\r'))
            return false;
        lines[i].chop(1);
    }
    if (lines.size() < 2 || lines.first() != kRecordHeader || lines.last() != kRecordEnd)
        return false;
    QSet<QString> targets;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        Entry entry;
        if (fields.size() == 2 && fields.at(0) == "remove") {
            entry.target = QString::fromUtf8(fields.at(1));
        } else if (fields.size() == 3 && fields.at(0) == "rename") {
            entry.temporary = QString::fromUtf8(fields.at(1));
            entry.target = QString::fromUtf8(fields.at(2));
            if (!isTemporaryFileOf(entry.temporary, entry.target))
                return false;
        } else {
            return false;
        }
        if (!isOwnFile(entry.target) || targets.contains(entry.target))
            return false;
        targets.insert(entry.target);
        entries->append(entry);
    }
    return true;
}

bool isRegularFile(const QString &name)
{
    return !NativeFile::isLink(name) && QFileInfo(name).isFile();
}

// Best effort: some file systems cannot sync a folder, and a step must not
// fail on them for that alone.
void syncFolder()
{
    if (stepAllowed(QStringLiteral("sync folder")))
        NativeFile::syncFolder(QString());
}

// Writes the record whole and gives it its name, replacing any record
// before it in one rename; then syncs the folder, so that the record and
// every temporary file it names survive a power loss together.
FileResult writeRecord(const QList<Entry> &entries)
{
    const QString name = recordName();
    QString target;
    FileResult result = replacementTarget(name, Links::Replace, &target);
    if (!result.ok())
        return result;
    TemporaryFile temporary(name);
    if (!stepAllowed(QStringLiteral("write record")))
        return stepFailure(Problem::CannotWrite, name);
    const QByteArray text = recordText(entries);
    result = temporary.write(name, text, NativeFile::modeForNewFile(), Durability::Synced);
    if (!result.ok())
        return result;
    clearSystemError();
    if (!stepAllowed(QStringLiteral("rename record")))
        return stepFailure(Problem::CannotWrite, name);
    if (!NativeFile::renameOver(temporary.path(), name))
        return renameFailure(name);
    temporary.taken();
    g_ownRecord = text;
    syncFolder();
    return FileResult::success(name);
}

FileResult removeRecord()
{
    clearSystemError();
    if (!stepAllowed(QStringLiteral("remove record")))
        return stepFailure(Problem::CannotDelete, recordName());
    if (!QFile::remove(recordName()) && QFileInfo::exists(recordName()))
        return systemFailure(Problem::CannotDelete, recordName());
    return FileResult::success(recordName());
}

// Carries out the entries. One whose temporary file is gone was carried out
// before (a record is written only once all its files are there). Returns
// the entries that failed; the record is removed once none did.
QList<FileResult> apply(const QList<Entry> &entries)
{
    QList<FileResult> failures;
    for (const Entry &entry : entries) {
        clearSystemError();
        if (entry.temporary.isEmpty()) {
            if (!NativeFile::isLink(entry.target) && !QFileInfo::exists(entry.target))
                continue;
            // The step made only a regular file there; a folder, pipe or
            // device is not the program's, and stays.
            const bool made = NativeFile::isLink(entry.target) || QFileInfo(entry.target).isFile();
            if (!stepAllowed(QStringLiteral("remove ") + entry.target))
                failures.append(stepFailure(Problem::CannotDelete, entry.target));
            else if (made && !QFile::remove(entry.target))
                failures.append(systemFailure(Problem::CannotDelete, entry.target));
            continue;
        }
        if (!isRegularFile(entry.temporary))
            continue;
        // Only a regular file (or a link of the name) is replaced, as in
        // every write: renaming over a pipe or device would drop it, and
        // one over a folder fails anyway.
        QString target;
        const FileResult replaceable = replacementTarget(entry.target, Links::Replace, &target);
        if (!replaceable.ok())
            failures.append(replaceable);
        else if (!stepAllowed(QStringLiteral("rename ") + entry.target))
            failures.append(stepFailure(Problem::CannotWrite, entry.target));
        else if (!NativeFile::renameOver(entry.temporary, entry.target))
            failures.append(renameFailure(entry.target));
    }
    if (!failures.isEmpty())
        return failures;
    syncFolder();
    const FileResult removed = removeRecord();
    if (!removed.ok())
        failures.append(removed);
    return failures;
}

// What a file held before the step, to put it back.
struct OldFile
{
    enum class Kind
    {
        Missing, // nothing (or a link, which goes): put back by removing the new file
        Known,
        Unknown, // damaged or unreadable: it cannot be put back
    };
    Kind kind = Kind::Missing;
    QByteArray bytes;
    NativeFile::Mode mode = 0;
};

OldFile oldFile(const QString &name)
{
    OldFile old;
    if (NativeFile::isLink(name) || !QFileInfo::exists(name))
        return old;
    const FileBytes bytes = readRegularFile(name, kLargestOwnFile);
    if (!bytes.result.ok()) {
        old.kind = bytes.missing() ? OldFile::Kind::Missing : OldFile::Kind::Unknown;
        return old;
    }
    old.kind = OldFile::Kind::Known;
    old.bytes = bytes.bytes;
    old.mode = NativeFile::modeOf(name);
    return old;
}

FileResult writeTemporary(TemporaryFile &temporary, const QString &name, const QByteArray &bytes,
                          NativeFile::Mode mode, Durability durability)
{
    if (!stepAllowed(QStringLiteral("write ") + name))
        return stepFailure(Problem::CannotWrite, name);
    return temporary.write(name, bytes, mode != 0 ? mode : NativeFile::modeForNewFile(),
                           durability);
}

Result failed(Outcome outcome, const FileResult &failure, const QStringList &waiting = {})
{
    Result result;
    result.outcome = outcome;
    result.result = failure;
    result.waiting = waiting;
    return result;
}

// The first `renamed` files are new and the rename of the next one failed:
// they are put back through a record of their own, which replaces the
// step's. When they cannot be, the step's record stays, and the next start
// makes every file new.
Result putBack(const QList<NewFile> &files, const QList<OldFile> &olds,
               std::vector<std::unique_ptr<TemporaryFile>> &temporaries, qsizetype renamed,
               const FileResult &failure)
{
    const auto forward = [&]() {
        QStringList waiting;
        for (qsizetype i = renamed; i < files.size(); ++i) {
            if (TemporaryFile *temporary = temporaries[static_cast<std::size_t>(i)].get())
                temporary->taken();
            waiting.append(files.at(i).name);
        }
        return failed(Outcome::NewAtNextStart, failure, waiting);
    };
    if (renamed == 0) {
        // Nothing is new yet: the record goes first, then its files.
        if (!removeRecord().ok())
            return forward();
        return failed(Outcome::Old, failure);
    }
    QList<Entry> entries;
    std::vector<std::unique_ptr<TemporaryFile>> putBacks;
    for (qsizetype i = 0; i < renamed; ++i) {
        const OldFile &old = olds.at(i);
        const QString &name = files.at(i).name;
        if (old.kind == OldFile::Kind::Unknown)
            return forward();
        if (old.kind == OldFile::Kind::Missing) {
            entries.append({QString(), name});
            continue;
        }
        putBacks.push_back(std::make_unique<TemporaryFile>(name));
        if (!writeTemporary(*putBacks.back(), name, old.bytes, old.mode, Durability::Synced).ok())
            return forward();
        entries.append({putBacks.back()->path(), name});
    }
    if (!writeRecord(entries).ok())
        return forward();
    // The record now says "put back": the step's remaining temporary files
    // are nobody's, and go with `temporaries`.
    for (auto &temporary : putBacks)
        temporary->taken();
    const QList<FileResult> failures = apply(entries);
    if (failures.isEmpty())
        return failed(Outcome::Old, failure);
    QStringList waiting;
    for (const FileResult &f : failures)
        waiting.append(f.fileName);
    return failed(Outcome::OldAtNextStart, failures.first(), waiting);
}

} // namespace

Result commit(const QList<NewFile> &files, const OwnFileTest &isOwnFile)
{
    // Held until the record is gone, so that another copy's start or OK
    // never finishes this step's record between its renames.
    const StepLock lock;
    if (!lock.held()) {
        FileResult busy = lock.result();
        if (busy.cause == Cause::OtherCopySaving && !files.isEmpty())
            busy.fileName = files.first().name;
        return failed(Outcome::Old, busy);
    }
    if (NativeFile::isLink(recordName()) || QFileInfo::exists(recordName())) {
        // A record that could not be followed is gone with its step, which
        // changed nothing: it does not hold this one up.
        QList<FileResult> left = finishInterrupted(isOwnFile);
        left.removeIf([](const FileResult &r) { return r.problem == Problem::Abandoned; });
        if (!left.isEmpty())
            return failed(Outcome::Old, left.first());
    }

    QList<OldFile> olds;
    for (const NewFile &file : files) {
        QString target;
        const FileResult allowed = replacementTarget(file.name, Links::Replace, &target);
        if (!allowed.ok())
            return failed(Outcome::Old, allowed);
        olds.append(oldFile(file.name));
    }

    std::vector<std::unique_ptr<TemporaryFile>> temporaries;
    QList<Entry> entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const NewFile &file = files.at(i);
        if (file.remove) {
            temporaries.push_back(nullptr);
            entries.append({QString(), file.name});
            continue;
        }
        temporaries.push_back(std::make_unique<TemporaryFile>(file.name));
        const FileResult written = writeTemporary(*temporaries.back(), file.name, file.bytes,
                                                  olds.at(i).mode, file.durability);
        if (!written.ok())
            return failed(Outcome::Old, written);
        entries.append({temporaries.back()->path(), file.name});
    }
    const FileResult recorded = writeRecord(entries);
    if (!recorded.ok())
        return failed(Outcome::Old, recorded);

    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i).name;
        TemporaryFile *temporary = temporaries[static_cast<std::size_t>(i)].get();
        clearSystemError();
        FileResult renamed = FileResult::success(name);
        if (!temporary) {
            if (!stepAllowed(QStringLiteral("remove ") + name))
                renamed = stepFailure(Problem::CannotDelete, name);
            else if (namePresent(name) && !QFile::remove(name))
                renamed = systemFailure(Problem::CannotDelete, name);
        } else if (!stepAllowed(QStringLiteral("rename ") + name)) {
            renamed = stepFailure(Problem::CannotWrite, name);
        } else if (!NativeFile::renameOver(temporary->path(), name)) {
            renamed = renameFailure(name);
        }
        if (!renamed.ok())
            return putBack(files, olds, temporaries, i, renamed);
        if (temporary)
            temporary->taken();
    }
    syncFolder();
    removeRecord();
    return Result{};
}

QList<FileResult> finishInterrupted(const OwnFileTest &isOwnFile)
{
    const QString name = recordName();
    if (!NativeFile::isLink(name) && !QFileInfo::exists(name))
        return {};
    // A folder, pipe or device under the record's name is no record of the
    // program's, and stays; every step fails on it until it is moved.
    if (!NativeFile::isLink(name) && !QFileInfo(name).isFile())
        return {FileResult::failure(Problem::CannotWrite, name,
                                    QFileInfo(name).isDir() ? Cause::IsDirectory
                                                            : Cause::NotRegularFile)};
    // A record whose owner is alive is its owner's to finish.
    const StepLock lock;
    if (!lock.held()) {
        FileResult busy = lock.result();
        if (busy.cause == Cause::OtherCopySaving)
            busy.fileName = name;
        return {busy};
    }
    if (!NativeFile::isLink(name) && !QFileInfo::exists(name))
        return {}; // its owner finished it meanwhile
    // A link is no record either; it goes, and what it points to is never read.
    if (!isRegularFile(name)) {
        const FileResult removed = removeRecord();
        return removed.ok() ? QList<FileResult>() : QList<FileResult>{removed};
    }
    const FileBytes record = readRegularFile(name, kLargestOwnFile);
    QList<Entry> entries;
    if (!record.result.ok() || !parseRecord(record.bytes, isOwnFile, &entries)) {
        // Not a record the program could have written: nothing of it is
        // followed, and the temporary files it may name are dropped. The
        // step it stood for may have been the last save, and is lost.
        const FileResult removed = removeRecord();
        if (!removed.ok())
            return {removed};
        return {FileResult::failure(Problem::Abandoned, name,
                                    record.result.ok() ? Cause::Damaged : record.result.cause,
                                    record.result.systemCode)};
    }
    return apply(entries);
}

bool recordInFolder()
{
    return isRegularFile(recordName());
}

bool ownRecordWaits()
{
    if (g_ownRecord.isEmpty() || !isRegularFile(recordName()))
        return false;
    const FileBytes record = readRegularFile(recordName(), kLargestOwnFile);
    return record.result.ok() && record.bytes == g_ownRecord;
}

QStringList waitingTemporaries(const OwnFileTest &isOwnFile)
{
    const QString name = recordName();
    if (!isRegularFile(name))
        return {};
    const FileBytes record = readRegularFile(name, kLargestOwnFile);
    QList<Entry> entries;
    if (!record.result.ok() || !parseRecord(record.bytes, isOwnFile, &entries))
        return {};
    QStringList waiting;
    for (const Entry &entry : entries) {
        if (!entry.temporary.isEmpty())
            waiting.append(entry.temporary);
    }
    return waiting;
}

void setStepHook(std::function<bool(const QString &step)> hook)
{
    g_stepHook = std::move(hook);
}

} // namespace FileCommit
