#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeysBackup.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "SystemError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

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
    readSavedChoices(category, letters);
    return fragmentText(category, letters);
}

} // namespace

AssemblyReport assembleCustomKeys()
{
    AssemblyReport report;
    QByteArray joined;
    for (const HotkeyCategory *category : Categories::assemblyOrder()) {
        const QString fragment = QString::fromLatin1(category->fragmentFile);
        QByteArray text;
        if (!readFragment(*category, &text)) {
            // Gone or unreadable: the user's confirmed letters still reach the game.
            text = rebuiltFragment(*category);
            report.rebuiltFragments.append(fragment);
        }
        joined += text;
    }
    // The player's own lines are kept aside before the file is replaced, and
    // a file that could not be kept aside is not replaced at all.
    const CustomKeysBackup backup = backUpCustomKeys(QDateTime::currentDateTime());
    if (!backup.result.ok()) {
        report.result = backup.result;
        return report;
    }
    report.backupFile = backup.backupFile;
    report.result = replaceFile(QString::fromLatin1(kCustomKeysFile), joined);
    return report;
}

QList<FileResult> deleteFragments()
{
    QList<FileResult> failures;
    for (const HotkeyCategory *category : Categories::assemblyOrder()) {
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
