#include "CategoryFiles.h"

#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "CustomKeysText.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "OwnFiles.h"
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

FileResult rewriteFragment(const HotkeyCategory &category, const CategoryLetters &letters)
{
    if (FileCommit::recordInFolder())
        return FileResult::success(QString::fromLatin1(category.fragmentFile));
    return writeFragment(category, letters);
}

namespace {

// A player who never gave a skill a learn letter of its own keeps a file an
// earlier version reads as it always did: the learn boxes' lines, all last,
// are left out, and a read takes each from its cast box.
bool learnLettersSplit(const HotkeyCategory &category, const CategoryLetters &letters)
{
    for (int box = category.firstLearnBox(); box < category.boxCount; ++box) {
        if (letters.letter(box) != letters.letter(category.entries[box].castBox))
            return true;
    }
    return false;
}

} // namespace

// The short file reads back as these letters only where the player's
// CustomKeys.txt learns no skill with another letter than its cast box's
// (a file a grid choice's exit wrote, before 撤销 gave the letters back):
// a read of the short file would take that one.
bool learnLettersFromCustomKeysDiffer(const HotkeyCategory &category,
                                      const CategoryLetters &letters)
{
    if (category.firstLearnBox() >= category.boxCount)
        return false;
    const CustomKeysValues values = playerCustomKeys();
    if (values.isEmpty())
        return false;
    const QList<QByteArray> found = lettersInCustomKeys(category, values);
    for (int box = category.firstLearnBox(); box < category.boxCount; ++box) {
        if (!found.value(box).isEmpty() && found.at(box) != letters.letter(box).toUpper())
            return true;
    }
    return false;
}

QByteArray savedChoicesText(const HotkeyCategory &category, const CategoryLetters &letters)
{
    const bool full =
        learnLettersSplit(category, letters) || learnLettersFromCustomKeysDiffer(category, letters);
    const int lines = full ? category.boxCount : category.firstLearnBox();
    QByteArray text;
    for (int box = 0; box < lines; ++box)
        text += letters.letter(box) + kLineEnd;
    return text;
}

FileResult writeSavedChoices(const HotkeyCategory &category, const CategoryLetters &letters)
{
    return replaceFile(QString::fromLatin1(category.savedChoicesFile),
                       savedChoicesText(category, letters));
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

    // Every line the program writes is one letter, or nothing for a box the
    // player emptied. A line of anything else (random bytes, a space, a word)
    // shows the file is not the program's: none of its letters is taken, so
    // that no byte that is not a letter reaches a box, a saved file or
    // CustomKeys.txt. Lines past the boxes' count are never read.
    QList<QByteArray> lines;
    QByteArray line;
    bool allLetters = true;
    clearSystemError();
    const bool readable = scanLines(
        file,
        [&](const char *data, qsizetype size) {
            if (line.size() < 2)
                line.append(data, qMin<qsizetype>(size, 2 - line.size()));
        },
        [&]() {
            allLetters = allLetters && isSavedLetter(line);
            lines.append(line);
            line.clear();
            return allLetters && lines.size() < category.boxCount;
        });
    if (!readable) {
        read.result = systemFailure(FileResult::Problem::CannotRead, fileName);
        return read;
    }
    if (!allLetters) {
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::NotProgramsFile);
        return read;
    }
    for (int box = 0; box < lines.size(); ++box)
        letters.setLetter(box, lines.at(box));
    // A file without learn lines (of an earlier version, or of a player whose
    // learn letters are the cast letters) gives each its cast box's letter.
    for (int box = static_cast<int>(lines.size()); box < category.boxCount; ++box) {
        const int cast = category.entries[box].castBox;
        if (cast >= 0)
            letters.setLetter(box, letters.letter(cast));
    }
    read.linesRead = static_cast<int>(lines.size());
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

// A saved-choices file without the learn lines gave each learn box its cast
// box's letter. An earlier version kept a learn line of the player's own
// (learn with Q W E R, cast with Z X C V) apart from the box, and the game
// reads that letter: where the player's CustomKeys.txt learns the skill with
// one, the learn box takes it, so that the player's layout is not lost.
void takePlayersLearnLetters(const HotkeyCategory &category, int linesRead,
                             CategoryLetters &letters)
{
    const int firstMissing = std::max(linesRead, category.firstLearnBox());
    if (firstMissing >= category.boxCount)
        return;
    const CustomKeysValues values = playerCustomKeys();
    if (values.isEmpty())
        return;
    const QList<QByteArray> found = lettersInCustomKeys(category, values);
    for (int box = firstMissing; box < category.boxCount; ++box) {
        if (!found.value(box).isEmpty())
            letters.setLetter(box, found.at(box));
    }
}

// The category's own stored letters: its saved-choices file, or while it has
// none the keys of the player's CustomKeys.txt.
StoredLettersRead overlayOwnLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    StoredLettersRead read;
    read.savedChoices = readSavedChoices(category, letters);
    if (read.savedChoices.found) {
        if (read.savedChoices.result.ok())
            takePlayersLearnLetters(category, read.savedChoices.linesRead, letters);
        return read;
    }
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
// The owner is read by the rules of its own load.
QList<FileResult> takeMirroredLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    QList<FileResult> problems;
    QHash<const HotkeyCategory *, QList<QByteArray>> owners;
    for (const int box : SharedSections::mirrors(category)) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        auto found = owners.find(source.category);
        if (found == owners.end()) {
            PlainLetters owner(*source.category);
            const StoredLettersRead read = overlayStoredLetters(*source.category, owner);
            QList<FileResult> theirs = read.owners;
            if (!read.savedChoices.result.ok())
                theirs.prepend(read.savedChoices.result);
            for (const FileResult &problem : std::as_const(theirs)) {
                const bool told = std::any_of(
                    problems.cbegin(), problems.cend(),
                    [&problem](const FileResult &p) { return p.fileName == problem.fileName; });
                if (!told)
                    problems.append(problem);
            }
            found = owners.insert(source.category, owner.all());
        }
        letters.setLetter(box, found->value(source.box));
    }
    return problems;
}

} // namespace

CustomKeysValues playerCustomKeys()
{
    CustomKeysRead alone;
    CustomKeysRead *customKeys = g_reading ? g_reading : &alone;
    if (!customKeys->done)
        *customKeys = readCustomKeys();
    return customKeys->values;
}

StoredLettersRead overlayStoredLetters(const HotkeyCategory &category, CategoryLetters &letters)
{
    // A mirror's owner is read too: one reading serves both.
    const CustomKeysReading reading;
    StoredLettersRead read = overlayOwnLetters(category, letters);
    read.owners = takeMirroredLetters(category, letters);
    return read;
}

QList<QByteArray> storedLetters(const HotkeyCategory &category)
{
    PlainLetters letters(category);
    overlayStoredLetters(category, letters);
    return letters.all();
}

QList<FileResult> CategoryLoad::problems() const
{
    QList<FileResult> found{savedChoices.result};
    found += owners;
    found.append(fragment);
    return found;
}

CategoryLoad readCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load;
    load.defaultsSnapshot = letters.all();
    const StoredLettersRead stored = overlayStoredLetters(category, letters);
    load.savedChoices = stored.savedChoices;
    load.fromCustomKeys = stored.fromCustomKeys;
    load.owners = stored.owners;
    RunStart::noteLoad(category, letters.all());
    return load;
}

CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters)
{
    CategoryLoad load = readCategory(category, letters);
    load.fragment = rewriteFragment(category, letters);
    return load;
}

qint64 largestFragment(const HotkeyCategory &category)
{
    // A letter is at most one byte, and every design-time letter is one.
    return fragmentText(category, PlainLetters(category)).size();
}

ConfirmPlan planConfirm(const HotkeyCategory &category, const CategoryLetters &letters)
{
    ConfirmPlan plan;
    plan.categories.append({&category, letters.all()});
    // A mirror whose letter differs from its owner's changes the owner: its
    // files are saved with the new letter too, in the same step.
    for (const int box : SharedSections::mirrors(category)) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        auto owner = std::find_if(
            plan.categories.begin(), plan.categories.end(),
            [&source](const ConfirmedLetters &c) { return c.category == source.category; });
        if (owner == plan.categories.end()) {
            PlainLetters stored(*source.category);
            const StoredLettersRead read = overlayStoredLetters(*source.category, stored);
            if (stored.letter(source.box) == letters.letter(box))
                continue;
            if (!read.savedChoices.result.ok())
                plan.owners.append(read.savedChoices.result);
            plan.categories.append({source.category, stored.all()});
            owner = plan.categories.end() - 1;
        }
        owner->letters[source.box] = letters.letter(box);
    }
    return plan;
}

CategoryConfirm saveCategories(const QList<ConfirmedLetters> &categories,
                               const QList<FileCommit::NewFile> &alsoWrite)
{
    // The letters each category had before this run changed them are kept
    // first: the exit compares the player's file with them.
    for (const ConfirmedLetters &c : categories)
        RunStart::noteBeforeSave(*c.category, storedLetters);

    // Every fragment first, then the saved-choices files, the first
    // category's last: a single category lists its files as it always has.
    const CustomKeysReading reading;
    QList<FileCommit::NewFile> files;
    for (const ConfirmedLetters &c : categories) {
        PlainLetters letters(*c.category);
        letters.setAll(c.letters);
        files.append({QString::fromLatin1(c.category->fragmentFile),
                      fragmentText(*c.category, letters), Durability::Transient});
    }
    for (qsizetype i = categories.size() - 1; i >= 0; --i) {
        const ConfirmedLetters &c = categories.at(i);
        PlainLetters letters(*c.category);
        letters.setAll(c.letters);
        files.append({QString::fromLatin1(c.category->savedChoicesFile),
                      savedChoicesText(*c.category, letters), Durability::Synced});
    }

    files += alsoWrite;

    CategoryConfirm confirm;
    for (const FileCommit::NewFile &file : std::as_const(files))
        confirm.files.append(file.name);
    const FileCommit::Result result = FileCommit::commit(files, OwnFiles::isCommittedFile);
    confirm.outcome = result.outcome;
    confirm.failure = result.result;
    confirm.waiting = result.waiting;
    if (!result.taken())
        return confirm;
    confirm.confirmed = categories;
    for (const ConfirmedLetters &c : categories)
        RunStart::noteConfirmed(*c.category);
    Module1::keysChanged = Module1::True;
    return confirm;
}

CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters)
{
    return saveCategories(planConfirm(category, letters).categories);
}
