#pragma once

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "FileResult.h"
#include "GridLayout.h"

#include <QByteArray>
#include <QList>

// A grid choice as the program keeps it: saved with its undo file in one
// step.

// The letters before the last choice, kept between runs in a file of the
// program's own, varnok-undo.dat: a header line, then one line per category
// the choice changed, "id=" and one character per box (a capital letter, or
// '-' for an emptied box), then "end"; CR LF after every line.
inline constexpr char kGridUndoFile[] = "varnok-undo.dat";

struct GridUndoRead
{
    // Fails for a file that cannot be read or is not one the program wrote:
    // anything but the form above (a lower-case letter, a category listed
    // twice, a line of the wrong length).
    FileResult result;
    bool found = false;
    QList<ConfirmedLetters> letters;
};

QByteArray gridUndoText(const QList<ConfirmedLetters> &letters);
GridUndoRead readGridUndo();

// A choice as it would be saved, for the screen to show before anything is
// written.
struct GridStep
{
    GridChoice choice;
    // For Undo: the letters it brings back, or why it cannot.
    GridUndoRead undo;
    GridPlan plan;
    // The files the step would replace that the program cannot read as its
    // own (a saved-choices file too large, of words or random bytes, a link
    // to another file, one it may not read; the undo file alike): their
    // letters are not used, and the player hears of them first. A folder or
    // pipe, which the step cannot replace, is not among them.
    QList<FileResult> notPrograms;

    // Undo without an undo file, or with one that is not the program's,
    // has nothing to save.
    bool possible() const { return choice != GridChoice::Undo || (undo.found && undo.result.ok()); }
};

// Plans the choice from the stored letters and the player's CustomKeys.txt.
// Nothing is written.
GridStep planGridStep(GridChoice choice);

struct GridResult
{
    GridChoice choice;
    CategoryConfirm saved; // nothing saved when no letter changes
    int letters = 0;
};

// Saves the planned choice as one step: every category it changes, and the
// undo file with their letters before, all or none. The choice's categories
// write all their lines at exit (RunStart::noteLaidOut).
GridResult applyGridStep(const GridStep &step);
