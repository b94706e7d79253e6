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

struct GridResult
{
    GridChoice choice;
    CategoryConfirm saved; // nothing saved when no letter changes
    int letters = 0;
    // For Undo: the file that holds the letters, when it could not be used.
    GridUndoRead undo;
};

// Plans the choice from the stored letters and the player's CustomKeys.txt,
// and saves it as one step: every category it changes, and the undo file
// with their letters before, all or none. The choice's categories write all
// their lines at exit (RunStart::noteLaidOut).
GridResult applyGrid(GridChoice choice);
