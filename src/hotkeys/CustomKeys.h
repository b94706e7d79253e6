#pragma once

#include "FileResult.h"

#include <QList>

// The end of a run: CustomKeys.txt, the file the game reads, is the four
// fragment files joined (heroes, units, commands, buildings), and the
// fragments are deleted afterwards. The saved-choices files are never touched.

inline constexpr char kCustomKeysFile[] = "CustomKeys.txt";

struct AssemblyReport
{
    FileResult result;
    // Fragments that were missing or unreadable and were rebuilt from their
    // category's design-time letters and saved-choices file.
    QList<QString> rebuiltFragments;
    // Where the player's own CustomKeys.txt was kept before it was replaced;
    // empty when it held nothing but the program's own lines, or was not there.
    QString backupFile;
};

// Replaces CustomKeys.txt whole with the joined fragments, or leaves the old
// file untouched when it cannot be written. A CustomKeys.txt holding lines
// the program does not write is first backed up beside it; when that backup
// cannot be made, the result is its failure and CustomKeys.txt stays as it is.
AssemblyReport assembleCustomKeys();

// Deletes the four fragment files; one already gone is skipped. Returns the
// ones that could not be deleted.
QList<FileResult> deleteFragments();

struct ExitReport
{
    bool assembled = false;  // CustomKeys.txt was rewritten
    AssemblyReport assembly; // only meaningful when keysChanged was True
    bool fragmentsDeleted = false;
    QList<FileResult> deletions; // fragments that could not be deleted
};

// The exit's file work: assemble when keysChanged is True, then delete the
// fragments, but only once the assembly (if any) succeeded, so a failed write
// never costs the fragments.
ExitReport finishRun();
