#include "CategoryFiles.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "ReplaceFile.h"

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
    read.found = true;

    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString reason = info.isDir() ? QStringLiteral("Is a directory") : file.errorString();
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName, reason);
        return read;
    }

    // Only the first byte of each line matters; the rest is skipped unread
    // into memory, however long the line.
    QByteArray first;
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
        read.result =
            FileResult::failure(FileResult::Problem::CannotRead, fileName, file.errorString());
    return read;
}

CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load;
    load.defaultsSnapshot = letters.all();
    load.savedChoices = readSavedChoices(category, letters);
    load.fragment = writeFragment(category, letters);
    return load;
}

CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters)
{
    Module1::keysChanged = Module1::True;
    CategoryConfirm confirm;
    confirm.fragment = writeFragment(category, letters);
    confirm.savedChoices = writeSavedChoices(category, letters);
    return confirm;
}
