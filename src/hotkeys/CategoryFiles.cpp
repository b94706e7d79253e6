#include "CategoryFiles.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray kLineEnd("\r\n");

} // namespace

QByteArray fragmentText(const HotkeyCategory &category, const CategoryLetters &letters)
{
    QByteArray text;
    for (const RecipeLine &line : category.lineRecipe) {
        text += line.literal;
        for (int k = 0; k < line.boxCount; ++k) {
            if (k > 0)
                text += ',';
            text += letters.letter(line.boxes[static_cast<std::size_t>(k)]);
        }
        text += kLineEnd;
    }
    return text;
}

FileResult writeFragment(const HotkeyCategory &category, const CategoryLetters &letters)
{
    return replaceFile(QString::fromLatin1(category.fragmentFile), fragmentText(category, letters));
}

FileResult writeSavedChoices(const HotkeyCategory &category, const CategoryLetters &letters)
{
    QByteArray text;
    for (int box = 0; box < category.boxCount; ++box)
        text += letters.letter(box) + kLineEnd;
    return replaceFile(QString::fromLatin1(category.savedChoicesFile), text);
}

SavedChoicesRead readSavedChoices(const HotkeyCategory &category, CategoryLetters &letters)
{
    const QString fileName = QString::fromLatin1(category.savedChoicesFile);
    SavedChoicesRead read;
    read.result = FileResult::success(fileName);

    // Hidden and system files count as absent, as they always have.
    const QFileInfo info(fileName);
    if (!info.exists() || info.isHidden())
        return read;

    QFile file;
    const FileResult opened = openRegularFile(file, fileName);
    if (opened.cause == FileResult::Cause::NoSuchFile)
        return read; // gone since it was looked at
    read.found = true;
    if (!opened.ok()) {
        read.result = opened;
        return read;
    }

    // Only the first byte of each line matters; the rest is skipped unread
    // into memory, however long the line.
    QByteArray first;
    clearSystemError();
    const bool readable = scanLines(
        file,
        [&](const char *data, qsizetype size) {
            if (first.isEmpty() && size > 0)
                first = QByteArray(data, 1);
        },
        [&]() {
            letters.setLetter(read.linesRead, first);
            first.clear();
            return ++read.linesRead < category.boxCount;
        });
    if (!readable)
        read.result = systemFailure(FileResult::Problem::CannotRead, fileName);
    return read;
}

CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load;
    load.defaultsSnapshot = letters.all();
    load.savedChoices = readSavedChoices(category, letters);
    RunStart::noteLoad(category, letters.all());
    load.fragment = writeFragment(category, letters);
    return load;
}

namespace {

// Puts the fragment back as it was before a confirmation that could not be
// completed. When its old bytes are unknown (it was missing, damaged or
// unreadable), it is removed instead: the exit rebuilds a missing fragment
// from the saved-choices file, which still holds the letters from before.
FileResult restoreFragment(const QString &fileName, const FileBytes &before)
{
    if (before.result.ok() && replaceFile(fileName, before.bytes).ok())
        return FileResult::success(fileName);
    clearSystemError();
    if (QFile::remove(fileName) || !QFileInfo::exists(fileName))
        return FileResult::success(fileName);
    return systemFailure(FileResult::Problem::CannotWrite, fileName);
}

} // namespace

qint64 largestFragment(const HotkeyCategory &category)
{
    // A letter is at most one byte, and every design-time letter is one.
    return fragmentText(category, PlainLetters(category)).size();
}

CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters)
{
    const QString fragmentFile = QString::fromLatin1(category.fragmentFile);
    const FileBytes before = readRegularFile(fragmentFile, largestFragment(category));

    CategoryConfirm confirm;
    confirm.fragment = writeFragment(category, letters);
    if (!confirm.fragment.ok())
        return confirm;
    confirm.savedChoices = writeSavedChoices(category, letters);
    if (!confirm.savedChoices.ok()) {
        confirm.rollback = restoreFragment(fragmentFile, before);
        return confirm;
    }
    Module1::keysChanged = Module1::True;
    return confirm;
}
