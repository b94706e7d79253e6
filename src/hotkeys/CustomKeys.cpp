#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

AssemblyReport assembleCustomKeys()
{
    AssemblyReport report;
    QByteArray joined;
    for (const HotkeyCategory *category : Categories::assemblyOrder()) {
        const QString fragment = QString::fromLatin1(category->fragmentFile);
        QByteArray text;
        if (!readFragment(fragment, &text)) {
            // Gone or unreadable: the user's confirmed letters still reach the game.
            text = rebuiltFragment(*category);
            report.rebuiltFragments.append(fragment);
        }
        joined += text;
    }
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
