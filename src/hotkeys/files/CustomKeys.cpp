#include "CustomKeys.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeysBackup.h"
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
    return keys;
}

// The restores are done once an exit has written them: the file they go
// from now holds no line of them. Best effort: one left is done again by
// the next exit, where the line still holds what it expects.
void dropRestores(const ProgramLinesRead &read)
{
    if (!read.result.ok() || read.lines.restores.isEmpty())
        return;
    ProgramLines kept = read.lines;
    kept.restores.clear();
    FileCommit::commit({{QString::fromLatin1(kProgramLinesFile), programLinesText(kept)}},
                       OwnFiles::isCommittedFile);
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
    QByteArray text = withOwnKeys(QByteArray(), keys);
    if (old.result.ok()) {
        text = withOwnKeys(old.bytes, keys);
        report.changes = ownKeysChanges(old.bytes, keys);
    }
    // The tooltips name the keys the key lines now give.
    const TooltipLines tooltips =
        withTooltips(old.result.ok() ? old.bytes : QByteArray(), text, keys.own);
    text = tooltips.text;
    report.tooltipChanges = tooltips.changes;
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
    return withOwnKeys(old, ownKeysFor(joined, state.categories, state.laidOut, state.lines, old));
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
