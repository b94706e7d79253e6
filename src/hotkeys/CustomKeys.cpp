#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeysBackup.h"
#include "CustomKeysLocation.h"
#include "CustomKeysText.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "Race.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"
#include "SystemError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Reads a fragment line by line, ending every line with CR LF as the game
// expects, whatever ended it in the fragment. False when it cannot be read,
// or when it is larger than any fragment the program writes: then it is
// damaged, or not the program's at all.
bool readFragment(const HotkeyCategory &category, QByteArray *text)
{
    const FileBytes fragment =
        readRegularFile(QString::fromLatin1(category.fragmentFile), largestFragment(category));
    if (!fragment.result.ok())
        return false;
    QBuffer in;
    in.setData(fragment.bytes);
    in.open(QIODevice::ReadOnly);
    return scanLines(
        in, [&](const char *data, qsizetype size) { text->append(data, size); },
        [&]() {
            text->append("\r\n");
            return true;
        });
}

// A fragment exactly as loading its category would write it now.
QByteArray rebuiltFragment(const HotkeyCategory &category)
{
    PlainLetters letters(category);
    letters.setAll(storedLetters(category));
    return fragmentText(category, letters);
}

// The fragments as the run started, before any letter was changed.
QByteArray startFragments(const QList<const HotkeyCategory *> &categories)
{
    QByteArray joined;
    for (const HotkeyCategory *category : categories) {
        PlainLetters letters(*category);
        letters.setAll(RunStart::letters(*category));
        joined += fragmentText(*category, letters);
    }
    return joined;
}

} // namespace

QList<const HotkeyCategory *> assembledCategories()
{
    QList<const HotkeyCategory *> categories;
    for (const Race &race : Races::all()) {
        const auto confirmed = [](const HotkeyCategory *category) {
            return RunStart::confirmed(*category) ||
                   QFileInfo(QString::fromLatin1(category->savedChoicesFile)).isFile();
        };
        const auto order = race.assemblyOrder();
        if (std::any_of(order.cbegin(), order.cend(), confirmed)) {
            for (const HotkeyCategory *category : order)
                categories.append(category);
        }
    }
    return categories;
}

AssemblyReport assembleCustomKeys()
{
    AssemblyReport report;
    const QList<const HotkeyCategory *> categories = assembledCategories();
    QByteArray joined;
    for (const HotkeyCategory *category : categories) {
        const QString fragment = QString::fromLatin1(category->fragmentFile);
        QByteArray text;
        if (!readFragment(*category, &text)) {
            // Gone or unreadable: the user's confirmed letters still reach the game.
            text = rebuiltFragment(*category);
            report.rebuiltFragments.append(fragment);
        }
        joined += text;
    }

    using Cause = FileResult::Cause;
    const QString customKeys = customKeysLocation().path;
    // The player marked the file so that nothing changes it. Root could
    // write it and Windows refuses to replace it: it is left alone on both.
    if (isReadOnlyFile(customKeys)) {
        report.result =
            FileResult::failure(FileResult::Problem::CannotWrite, customKeys, Cause::ReadOnlyFile);
        return report;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const FileBytes old = readRegularFile(customKeys, kLargestCustomKeys);
    QByteArray text = joined;
    if (old.result.ok()) {
        text = withOwnKeys(old.bytes, joined);
        report.changes = ownKeysChanges(old.bytes, startFragments(categories), joined);
        const bool converted = customKeysEncoding(old.bytes) != CustomKeysEncoding::EightBit;
        if (converted || !report.changes.isEmpty()) {
            const CustomKeysBackup backup = backUpCustomKeys(old.bytes, now);
            if (!backup.result.ok()) {
                report.result = backup.result;
                return report;
            }
            report.backup =
                converted ? AssemblyReport::Backup::Converted : AssemblyReport::Backup::KeysChanged;
            report.backupFile = backup.backupFile;
        }
    } else if (old.result.cause == Cause::TooLarge) {
        const CustomKeysBackup moved = moveCustomKeysAside(now);
        if (!moved.result.ok()) {
            report.result = moved.result;
            return report;
        }
        report.backup = AssemblyReport::Backup::MovedAside;
        report.backupFile = moved.backupFile;
    } else if (!old.missing() && old.result.cause != Cause::IsDirectory &&
               old.result.cause != Cause::NotRegularFile) {
        // The player's file is there but cannot be read: replacing it would
        // lose it. A folder or pipe holds nothing to keep; the replacement
        // itself says whether it can go there.
        report.result = old.result;
        return report;
    }
    report.pastSizeLimit = text.size() > kLargestCustomKeys;
    // Documents/Warcraft III/CustomKeyBindings may not be there yet.
    report.result = makeCustomKeysFolder();
    if (report.result.ok())
        report.result = replaceFile(customKeys, text);
    return report;
}

QList<FileResult> deleteFragments(const std::vector<const HotkeyCategory *> &categories)
{
    QList<FileResult> failures;
    for (const HotkeyCategory *category : categories) {
        const QString fileName = QString::fromLatin1(category->fragmentFile);
        const QFileInfo info(fileName);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (info.isDir() && !info.isSymLink()) {
            failures.append(FileResult::failure(FileResult::Problem::CannotDelete, fileName,
                                                FileResult::Cause::IsDirectory));
            continue;
        }
        clearSystemError();
        if (!QFile::remove(fileName))
            failures.append(systemFailure(FileResult::Problem::CannotDelete, fileName));
    }
    return failures;
}

ExitReport finishRun()
{
    ExitReport report;
    if (Module1::keysChanged == Module1::True) {
        report.assembly = assembleCustomKeys();
        if (!report.assembly.result.ok())
            return report;
        report.assembled = true;
    }
    report.deletions = deleteFragments();
    report.fragmentsDeleted = report.deletions.isEmpty();
    return report;
}
