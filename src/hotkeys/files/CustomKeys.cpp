#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeysBackup.h"
#include "CustomKeysLines.h"
#include "CustomKeysLocation.h"
#include "CustomKeysText.h"
#include "FileCommit.h"
#include "HotkeyCategory.h"
#include "LineScanner.h"
#include "Module1.h"
#include "OwnFiles.h"
#include "PlayerLayout.h"
#include "ProgramLines.h"
#include "Race.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"
#include "SharedSections.h"
#include "SystemError.h"
#include "TooltipLines.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Reads a fragment, ending every line with CR LF as the game expects,
// whatever ended it in the fragment. False when it cannot be read, or when
// it is not what the category's recipe prints with one letter (or none, for
// an emptied box) in every place: then it is damaged, or not the program's
// at all, and none of its bytes may reach the game's file.
bool readFragment(const HotkeyCategory &category, QByteArray *text)
{
    const FileBytes fragment =
        readRegularFile(QString::fromLatin1(category.fragmentFile), largestFragment(category));
    if (!fragment.result.ok())
        return false;
    QList<QByteArray> lines;
    QByteArray line;
    QBuffer in;
    in.setData(fragment.bytes);
    in.open(QIODevice::ReadOnly);
    scanLines(
        in, [&](const char *data, qsizetype size) { line.append(data, size); },
        [&]() {
            lines.append(line);
            line.clear();
            return true;
        });
    qsizetype next = 0;
    for (int i = 0; i < category.lineRecipe.size; ++i) {
        if (!SharedSections::prints(category, i))
            continue;
        if (next >= lines.size())
            return false;
        const RecipeLine &recipe = category.lineRecipe[i];
        const QByteArray &found = lines.at(next++);
        if (recipe.kind == RecipeLine::Kind::Section) {
            if (found != recipe.literal)
                return false;
            continue;
        }
        if (!found.startsWith(recipe.literal))
            return false;
        const QList<QByteArray> places = found.mid(qstrlen(recipe.literal)).split(',');
        if (places.size() != recipe.boxCount ||
            !std::all_of(places.cbegin(), places.cend(), isSavedLetter))
            return false;
    }
    if (next != lines.size())
        return false;
    for (const QByteArray &own : std::as_const(lines))
        *text += own + "\r\n";
    return true;
}

// A fragment exactly as loading its category would write it now.
QByteArray rebuiltFragment(const HotkeyCategory &category)
{
    PlainLetters letters(category);
    letters.setAll(storedLetters(category));
    return fragmentText(category, letters);
}

// The fragments of the categories with these letters, joined.
QByteArray joinedFragments(const QList<const HotkeyCategory *> &categories,
                           const std::function<QList<QByteArray>(const HotkeyCategory &)> &letters)
{
    QByteArray joined;
    for (const HotkeyCategory *category : categories) {
        PlainLetters plain(*category);
        plain.setAll(letters(*category));
        joined += fragmentText(*category, plain);
    }
    return joined;
}

// The sections the category's fragment prints, by lower-case name.
QSet<QByteArray> printedSections(const HotkeyCategory &category)
{
    QSet<QByteArray> sections;
    for (int i = 0; i < category.lineRecipe.size; ++i) {
        const RecipeLine &line = category.lineRecipe[i];
        if (line.kind == RecipeLine::Kind::Section && SharedSections::prints(category, i))
            sections.insert(meaningOf(line.literal).name);
    }
    return sections;
}

// The program's place lines as its own file keeps them now.
QByteArray placeLinesNow()
{
    return readProgramLines().lines.placeLinesText();
}

// What the exit sets in the player's file: the fragments' key lines, the
// places the program set, and the lines it puts back; the same as the run
// started, to tell this run's changes from someone else's.
OwnKeys ownKeysFor(const QByteArray &joined, const QList<const HotkeyCategory *> &categories,
                   const std::function<bool(const HotkeyCategory &)> &laidOut,
                   const ProgramLines &lines, const QByteArray &old)
{
    OwnKeys keys;
    keys.own = joined + lines.placeLinesText();
    keys.started = joinedFragments(categories,
                                   [](const HotkeyCategory &category) {
                                       return RunStart::letters(category, storedLetters);
                                   }) +
                   RunStart::placeLines(placeLinesNow);
    keys.following = PlayerLayout::followingPlaces(categories, customKeysValues(old), laidOut);
    keys.restores = lines.restores;
    keys.addedSections = lines.addedSections;
    // A race the player confirmed again after 撤销 (a category of it whose
    // saved-choices file the exit was to take away) is the player's: its
    // sections, and the lines the choice added under them, stay. A line the
    // player had is still put back.
    QSet<QByteArray> confirmedAgain;
    for (const HotkeyCategory *category : lines.unsaved) {
        if (!RunStart::confirmed(*category))
            continue;
        for (const HotkeyCategory *raceCategory : Races::of(*category).assemblyOrder())
            confirmedAgain += printedSections(*raceCategory);
    }
    keys.addedSections -= confirmedAgain;
    keys.restores.removeIf([&confirmedAgain](const LineRestores::iterator &it) {
        return it->value.isNull() && confirmedAgain.contains(it.key().left(it.key().indexOf('\n')));
    });
    return keys;
}

// The exit's text: the key lines set and the lines put back, the tooltips
// naming them, then the tooltip lines put back and the sections the choice
// added gone again. A tooltip line put back is never taken away by the
// tooltip step. The player's tooltip lines that step changed go to
// `tooltipChanges`, but for those a restore then puts back.
QByteArray exitText(const QByteArray &old, const OwnKeys &keys,
                    QList<KeyLineChange> *tooltipChanges = nullptr)
{
    LineRestores keyRestores;
    LineRestores tooltipRestores;
    QSet<QByteArray> kept;
    for (auto it = keys.restores.cbegin(); it != keys.restores.cend(); ++it) {
        if (!isTooltipKey(it.key().mid(it.key().indexOf('\n') + 1))) {
            keyRestores.insert(it.key(), it.value());
            continue;
        }
        tooltipRestores.insert(it.key(), it.value());
        if (!it.value().value.isNull())
            kept.insert(it.key());
    }
    const QByteArray withKeys = withRestores(withOwnKeys(old, keys), keyRestores);
    TooltipLines tooltips = withTooltips(old, withKeys, keys.own, kept);
    if (tooltipChanges) {
        tooltips.changes.removeIf([&tooltipRestores](const KeyLineChange &change) {
            return tooltipRestores.contains(change.section.toLower() + '\n' + change.key.toLower());
        });
        *tooltipChanges = tooltips.changes;
    }
    return withRestores(tooltips.text, tooltipRestores, keys.addedSections);
}

// The restores are done once an exit has written them: the file they go
// from now holds no line of them. So are the saved-choices files 撤销 gave
// back to the player's file, which go with them, but for a category the
// player confirmed since. Best effort: what is left is done again by the
// next exit, where a line still holds what it expects.
void dropRestores(const ProgramLinesRead &read)
{
    if (!read.result.ok() || (read.lines.restores.isEmpty() && read.lines.addedSections.isEmpty() &&
                              read.lines.unsaved.isEmpty()))
        return;
    ProgramLines kept = read.lines;
    kept.restores.clear();
    kept.addedSections.clear();
    kept.unsaved.clear();
    QList<FileCommit::NewFile> files{
        {QString::fromLatin1(kProgramLinesFile), programLinesText(kept)}};
    for (const HotkeyCategory *category : read.lines.unsaved) {
        if (!RunStart::confirmed(*category))
            files.append(
                {QString::fromLatin1(category->savedChoicesFile), {}, Durability::Synced, true});
    }
    FileCommit::commit(files, OwnFiles::isCommittedFile);
}

} // namespace

QList<const HotkeyCategory *> assembledCategories(const QList<const HotkeyCategory *> &saving)
{
    QList<const HotkeyCategory *> categories;
    for (const Race &race : Races::all()) {
        // A race a grid choice laid out in this run is written too, even
        // where no letter of it changed.
        const auto confirmed = [&saving](const HotkeyCategory *category) {
            return saving.contains(category) || RunStart::confirmed(*category) ||
                   RunStart::laidOut(*category) ||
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
    // A file of the program's own that is not its own sets nothing.
    const ProgramLinesRead lines = readProgramLines();
    const OwnKeys keys = ownKeysFor(joined, categories, RunStart::laidOut, lines.lines,
                                    old.result.ok() ? old.bytes : QByteArray());
    const QByteArray text =
        exitText(old.result.ok() ? old.bytes : QByteArray(), keys, &report.tooltipChanges);
    if (old.result.ok())
        report.changes = ownKeysChanges(old.bytes, keys);
    if (old.result.ok()) {
        const bool converted = customKeysEncoding(old.bytes) != CustomKeysEncoding::EightBit;
        if (converted || !report.changes.isEmpty() || !report.tooltipChanges.isEmpty()) {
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
        report.result = replaceFile(customKeys, text, Durability::Synced, Links::Follow);
    if (report.result.ok())
        dropRestores(lines);
    return report;
}

QByteArray customKeysAfter(const QByteArray &old, const ExitState &state)
{
    const QByteArray joined = joinedFragments(state.categories, state.letters);
    return exitText(old, ownKeysFor(joined, state.categories, state.laidOut, state.lines, old));
}

QList<FileResult> deleteFragments(const std::vector<const HotkeyCategory *> &categories)
{
    QList<FileResult> failures;
    for (const HotkeyCategory *category : categories) {
        const QString fileName = QString::fromLatin1(category->fragmentFile);
        const QFileInfo info(fileName);
        if (!info.exists() && !info.isSymLink())
            continue;
        // A folder of that name is no fragment of the program's: it wrote
        // none there, and the folder's owner keeps it.
        if (!info.isSymLink() && info.isDir())
            continue;
        clearSystemError();
        if (!QFile::remove(fileName))
            failures.append(systemFailure(FileResult::Problem::CannotDelete, fileName));
    }
    return failures;
}

ExitReport finishRun()
{
    ExitReport report;
    // A step of this run that could not be finished is tried once more, so
    // that the files joined below are all old or all new.
    report.unfinished = FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
    report.ownStepWaits = !report.unfinished.isEmpty() && FileCommit::ownRecordWaits();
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
