#include "CategoryFiles.h"

#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysText.h"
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
    // Every start rebuilds the fragments, so they need not be synced to disk.
    return replaceFile(QString::fromLatin1(category.fragmentFile), fragmentText(category, letters),
                       Durability::Transient);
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
    // A file far beyond any the program writes is not its own: a bound on
    // memory alone would still spend seconds on gigabytes of it.
    if (file.size() > kLargestSavedChoices) {
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::TooLarge);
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

StoredLettersRead overlayStoredLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    StoredLettersRead read;
    read.savedChoices = readSavedChoices(category, letters);
    if (read.savedChoices.found)
        return read;
    // Read as any other file: a folder, pipe or device of that name, or a file
    // too large, gives nothing and never keeps the program waiting.
    const FileBytes customKeys =
        readRegularFile(QString::fromLatin1(kCustomKeysFile), kLargestCustomKeys);
    if (!customKeys.result.ok())
        return read;
    const QList<QByteArray> found = lettersInCustomKeys(category, customKeys.bytes);
    for (int box = 0; box < found.size() && box < letters.count(); ++box) {
        if (!found.at(box).isEmpty())
            letters.setLetter(box, found.at(box));
    }
    read.fromCustomKeys = true;
    return read;
}

QList<QByteArray> storedLetters(const HotkeyCategory &category)
{
    PlainLetters letters(category);
    overlayStoredLetters(category, letters);
    return letters.all();
}

CategoryLoad readCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load;
    load.defaultsSnapshot = letters.all();
    const StoredLettersRead stored = overlayStoredLetters(category, letters);
    load.savedChoices = stored.savedChoices;
    load.fromCustomKeys = stored.fromCustomKeys;
    RunStart::noteLoad(category, letters.all());
    return load;
}

CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load = readCategory(category, letters);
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
