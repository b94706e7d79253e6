#pragma once

#include "CustomKeysText.h"
#include "FileResult.h"
#include "HotkeyCategory.h"
#include "ProgramLines.h"

#include <QList>

#include <functional>

// The end of a run: the player's CustomKeys.txt, the file the game reads (in
// the working folder or the documents folder: customKeysLocation()), gets
// the fragments' key lines and keeps every other line; the fragments are
// deleted afterwards. The saved-choices files are never touched.
//
// A race's fragments are written only once the player has confirmed one of
// its categories, in this run or an earlier one (its saved-choices file
// exists): race by race, each race's heroes, units, commands and buildings.
// A player of the Orc alone gets the Orc's four, as the program always wrote.

inline constexpr char kCustomKeysFile[] = "CustomKeys.txt";

// A player's CustomKeys.txt for every race is some tens of kilobytes; a file
// far beyond that is not read whole into memory.
inline constexpr qint64 kLargestCustomKeys = 16 * 1024 * 1024;

struct AssemblyReport
{
    FileResult result;
    // Fragments that were missing or unreadable and were rebuilt from their
    // category's stored letters.
    QList<QString> rebuiltFragments;

    enum class Backup
    {
        None,
        // The exit gave a key line other keys than the file held when the
        // run started (see `changes`), or changed a letter a tooltip line of
        // the player's named (`tooltipChanges`): the old file was copied first.
        KeysChanged,
        // The old file was UTF-16 and is written as UTF-8: its exact bytes
        // were copied first. `changes` may list lines too.
        Converted,
        // The old file was too large to read: it was renamed whole.
        MovedAside,
    };
    Backup backup = Backup::None;
    QString backupFile; // empty with Backup::None

    // The key lines whose meaning the write changes and this run did not
    // change (see ownKeysChanges).
    QList<KeyLineChange> changes;
    // The player's own tooltip lines whose letters the write changes (see
    // withTooltips): they too are backed up first.
    QList<KeyLineChange> tooltipChanges;
    // The written file is larger than kLargestCustomKeys: the next run cannot
    // read it, and its exit moves it aside.
    bool pastSizeLimit = false;
};

// The categories whose fragments the exit writes, in their order; with
// `saving`, as they will be once a step has saved those.
QList<const HotkeyCategory *> assembledCategories(const QList<const HotkeyCategory *> &saving = {});

// Writes CustomKeys.txt: the old file with the program's key lines set to the
// fragments' letters, or the joined fragments when there is none. When that
// would change a key line the run did not change, or turns a UTF-16 file into
// UTF-8, the old file is backed up first, and when the backup cannot be made,
// the result is its failure and CustomKeys.txt stays as it is. A file that
// cannot be read is not replaced, and neither is one marked read-only
// (Cause::ReadOnlyFile): nothing is written or backed up then.
AssemblyReport assembleCustomKeys();

// Deletes the fragment files of these categories (by default every one); one
// already gone, and a folder of that name, which the program never wrote,
// are skipped. Returns the ones that could not be deleted.
QList<FileResult>
deleteFragments(const std::vector<const HotkeyCategory *> &categories = Categories::all());

// What the exit would write, for a step that plans it (a grid choice): the
// old file's text with the categories' lines as these letters print them,
// laid out or not, the tooltips naming them, and the program's other lines
// (its places, the lines and sections it puts back).
struct ExitState
{
    QList<const HotkeyCategory *> categories;
    std::function<QList<QByteArray>(const HotkeyCategory &)> letters;
    std::function<bool(const HotkeyCategory &)> laidOut;
    ProgramLines lines;
};
QByteArray customKeysAfter(const QByteArray &old, const ExitState &state);

struct ExitReport
{
    bool assembled = false;  // CustomKeys.txt was rewritten
    AssemblyReport assembly; // only meaningful when keysChanged was True
    bool fragmentsDeleted = false;
    QList<FileResult> deletions; // fragments that could not be deleted
    // A record that could still not be finished (see FileCommit): it stays
    // for the next start.
    QList<FileResult> unfinished;
    // That record is this run's own: a step of this run waits to be finished.
    bool ownStepWaits = false;
};

// The exit's file work: assemble when keysChanged is True, then delete the
// fragments, but only once the assembly (if any) succeeded, so a failed write
// never costs the fragments.
ExitReport finishRun();
