#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Reads a fragment line by line, ending every line with CR LF as the game
// expects, whatever ended it in the fragment. False when it cannot be read.
bool readFragment(const QString &fileName, QByteArray *text)
{
    if (QFileInfo(fileName).isDir())
        return false;
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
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

FileResult writeFailure(QSaveFile &file)
{
    const QString reason = file.errorString();
    file.cancelWriting();
    return FileResult::failure(FileResult::Problem::CannotWrite,
                               QString::fromLatin1(kCustomKeysFile), reason);
}

} // namespace

AssemblyReport assembleCustomKeys()
{
    AssemblyReport report;
    const QString target = QString::fromLatin1(kCustomKeysFile);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        report.result = writeFailure(out);
        return report;
    }
    for (const HotkeyCategory *category : Categories::assemblyOrder()) {
        const QString fragment = QString::fromLatin1(category->fragmentFile);
        QByteArray text;
        if (readFragment(fragment, &text)) {
            if (out.write(text) != text.size()) {
                report.result = writeFailure(out);
                return report;
            }
            continue;
        }
        // Gone or unreadable: the user's confirmed letters still reach the game.
        text = rebuiltFragment(*category);
        if (out.write(text) != text.size()) {
            report.result = writeFailure(out);
            return report;
        }
        report.rebuiltFragments.append(fragment);
    }
    if (!out.commit()) {
        report.result =
            FileResult::failure(FileResult::Problem::CannotWrite, target, out.errorString());
        return report;
    }
    report.result = FileResult::success(target);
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
        QFile file(fileName);
        if (info.isDir() || !file.remove()) {
            const QString reason =
                info.isDir() ? QStringLiteral("Is a directory") : file.errorString();
            failures.append(
                FileResult::failure(FileResult::Problem::CannotDelete, fileName, reason));
        }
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
