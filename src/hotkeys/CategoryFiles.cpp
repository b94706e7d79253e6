#include "CategoryFiles.h"

#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "CustomKeysText.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"
#include "SharedSections.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

const QByteArray kLineEnd("\r\n");

} // namespace

QByteArray fragmentText(const HotkeyCategory &category, const CategoryLetters &letters)
{
    QByteArray text;
    for (int i = 0; i < category.lineRecipe.size; ++i) {
        // A section another race's category owns is printed by that one.
        if (!SharedSections::prints(category, i))
            continue;
        const RecipeLine &line = category.lineRecipe[i];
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

namespace {

// The player's file as one reading found it; nullptr values when it could
// not be read.
struct CustomKeysRead
{
    bool done = false;
    bool readable = false;
    CustomKeysValues values;
};

// The reading of the innermost CustomKeysReading alive; nullptr when none.
CustomKeysRead *g_reading = nullptr;

// Read as any other file: a folder, pipe or device of that name, or a file
// too large, gives nothing and never keeps the program waiting.
CustomKeysRead readCustomKeys()
{
    CustomKeysRead read;
    read.done = true;
    const FileBytes customKeys = readRegularFile(customKeysLocation().path, kLargestCustomKeys);
    read.readable = customKeys.result.ok();
    if (read.readable)
        read.values = customKeysValues(customKeys.bytes);
    return read;
}

} // namespace

CustomKeysReading::CustomKeysReading() : m_outermost(!g_reading)
{
    if (m_outermost)
        g_reading = new CustomKeysRead;
}

CustomKeysReading::~CustomKeysReading()
{
    if (m_outermost) {
        delete g_reading;
        g_reading = nullptr;
    }
}

namespace {

// The category's own stored letters: its saved-choices file, or while it has
// none the keys of the player's CustomKeys.txt.
StoredLettersRead overlayOwnLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    StoredLettersRead read;
    read.savedChoices = readSavedChoices(category, letters);
    if (read.savedChoices.found)
        return read;
    CustomKeysRead alone;
    CustomKeysRead *customKeys = g_reading ? g_reading : &alone;
    if (!customKeys->done)
        *customKeys = readCustomKeys();
    if (!customKeys->readable)
        return read;
    const QList<QByteArray> found = lettersInCustomKeys(category, customKeys->values);
    for (int box = 0; box < found.size() && box < letters.count(); ++box) {
        if (!found.at(box).isEmpty())
            letters.setLetter(box, found.at(box));
    }
    read.fromCustomKeys = true;
    return read;
}

// A mirror shows its owner's letter, whatever the category's own files say.
void takeMirroredLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    QHash<const HotkeyCategory *, QList<QByteArray>> owners;
    for (const int box : SharedSections::mirrors(category)) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        auto found = owners.find(source.category);
        if (found == owners.end())
            found = owners.insert(source.category, storedLetters(*source.category));
        letters.setLetter(box, found->value(source.box));
    }
}

} // namespace

StoredLettersRead overlayStoredLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    // A mirror's owner is read too: one reading serves both.
    const CustomKeysReading reading;
    StoredLettersRead read = overlayOwnLetters(category, letters);
    takeMirroredLetters(category, letters);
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

qint64 largestFragment(const HotkeyCategory &category)
{
    // A letter is at most one byte, and every design-time letter is one.
    return fragmentText(category, PlainLetters(category)).size();
}

namespace {

// One file a confirmation writes, and what it held before.
struct PlannedWrite
{
    const HotkeyCategory *category;
    bool fragment; // otherwise the saved-choices file
    PlainLetters letters;
    QString fileName;
    FileBytes before;
};

PlannedWrite plan(const HotkeyCategory &category, bool fragment, const QList<QByteArray> &letters)
{
    const QString fileName =
        QString::fromLatin1(fragment ? category.fragmentFile : category.savedChoicesFile);
    PlannedWrite write{
        &category, fragment, PlainLetters(category), fileName,
        readRegularFile(fileName, fragment ? largestFragment(category) : kLargestSavedChoices)};
    write.letters.setAll(letters);
    return write;
}

FileResult perform(const PlannedWrite &write)
{
    return write.fragment ? writeFragment(*write.category, write.letters)
                          : writeSavedChoices(*write.category, write.letters);
}

// Puts a file back as it was before a confirmation that could not be
// completed. A file that was not there is removed again. A fragment whose
// old bytes are unknown (it was damaged or unreadable) is removed too: the
// exit rebuilds a missing fragment from the saved-choices file, which still
// holds the letters from before. A saved-choices file whose old bytes are
// unknown cannot be put back, and says so.
FileResult undo(const PlannedWrite &write)
{
    const QString &fileName = write.fileName;
    if (write.before.result.ok() && replaceFile(fileName, write.before.bytes).ok())
        return FileResult::success(fileName);
    if (write.fragment || write.before.missing()) {
        clearSystemError();
        if (QFile::remove(fileName) || !QFileInfo::exists(fileName))
            return FileResult::success(fileName);
    }
    return systemFailure(FileResult::Problem::CannotWrite, fileName);
}

} // namespace

CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters)
{
    CategoryConfirm confirm;
    confirm.confirmed.append({&category, letters.all()});

    // A mirror whose letter differs from its owner's changes the owner: its
    // files are saved with the new letter too, in the same confirmation.
    for (const int box : SharedSections::mirrors(category)) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        auto owner = std::find_if(
            confirm.confirmed.begin(), confirm.confirmed.end(),
            [&source](const ConfirmedLetters &c) { return c.category == source.category; });
        if (owner == confirm.confirmed.end()) {
            const QList<QByteArray> stored = storedLetters(*source.category);
            if (stored.value(source.box) == letters.letter(box))
                continue;
            confirm.confirmed.append({source.category, stored});
            owner = confirm.confirmed.end() - 1;
        }
        owner->letters[source.box] = letters.letter(box);
    }

    // Every fragment first, then the saved-choices files, the category's own
    // last: a single category writes as it always has.
    QList<PlannedWrite> writes;
    for (const ConfirmedLetters &c : std::as_const(confirm.confirmed))
        writes.append(plan(*c.category, true, c.letters));
    for (qsizetype i = confirm.confirmed.size() - 1; i >= 0; --i) {
        const ConfirmedLetters &c = confirm.confirmed.at(i);
        writes.append(plan(*c.category, false, c.letters));
    }

    for (const PlannedWrite &write : std::as_const(writes))
        confirm.files.append(write.fileName);
    for (qsizetype done = 0; done < writes.size(); ++done) {
        const PlannedWrite &write = writes.at(done);
        const FileResult result = perform(write);
        if (write.category == &category)
            (write.fragment ? confirm.fragment : confirm.savedChoices) = result;
        else
            confirm.shared.append(result);
        if (result.ok())
            continue;
        // All or nothing: what was written goes back as it was.
        confirm.rollback = FileResult::success();
        for (qsizetype undone = done - 1; undone >= 0; --undone) {
            const FileResult undoneResult = undo(writes.at(undone));
            if (!undoneResult.ok() && confirm.rollback.ok())
                confirm.rollback = undoneResult;
        }
        confirm.confirmed.clear();
        return confirm;
    }
    for (const ConfirmedLetters &c : std::as_const(confirm.confirmed))
        RunStart::noteConfirmed(*c.category);
    Module1::keysChanged = Module1::True;
    return confirm;
}
