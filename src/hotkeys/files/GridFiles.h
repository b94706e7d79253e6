#pragma once

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "FileResult.h"
#include "GridLayout.h"
#include "ProgramLines.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

// A grid choice as the program keeps it: saved with its undo file in one
// step.

// What the last choice changed, kept between runs in a file of the
// program's own, varnok-undo.dat, so that 撤销 brings it back exactly:
//  - the letters of the categories it changed, a line each, "id=" and one
//    character per box (a capital letter, or '-' for an emptied box);
//  - the places the program had set (see ProgramLines), "place" lines;
//  - every line of CustomKeys.txt the choice changed as the exit would
//    have written it before, "line", the section and key (lower case) and
//    the value ("=" and its bytes percent-encoded, or "-" for no line);
//  - every section the choice added to CustomKeys.txt, "section" and its
//    name (lower case), which goes again once its lines are put back;
//  - every category whose saved-choices file the choice made, "new" and
//    the category's id: after 撤销 the exit takes that file away again, so
//    that a race is written at exit only where the player confirmed it.
// A header line first ("varnok-undo 2"; a file of "varnok-undo 1", from
// before, holds letters alone), "end" last, CR LF after every line.
inline constexpr char kGridUndoFile[] = "varnok-undo.dat";

struct GridUndoFile
{
    QList<ConfirmedLetters> letters;
    QList<MovedPlace> places;
    // The lines' values, by "section\nkey"; null for a line that was not there.
    QHash<QByteArray, QByteArray> lines;
    QSet<QByteArray> addedSections;
    QList<const HotkeyCategory *> newCategories;
};

struct GridUndoRead
{
    // Fails for a file that cannot be read or is not one the program wrote:
    // anything but the form above (a lower-case letter, a category listed
    // twice, a line of the wrong length).
    FileResult result;
    bool found = false;
    GridUndoFile undo;
};

QByteArray gridUndoText(const GridUndoFile &undo);
GridUndoRead readGridUndo();

// A choice as it would be saved, for the screen to show before anything is
// written.
struct GridStep
{
    GridChoice choice;
    // For Undo: what it brings back, or why it cannot.
    GridUndoRead undo;
    GridPlan plan;
    // The files the step would replace that the program cannot read as its
    // own (a saved-choices file too large, of words or random bytes, a link
    // to another file, one it may not read; the undo file and the program's
    // lines alike): their letters are not used, and the player hears of them
    // first. A folder or pipe, which the step cannot replace, is not among
    // them.
    QList<FileResult> notPrograms;
    // The program's lines after the choice, and its undo file.
    ProgramLines lines;
    GridUndoFile undoAfter;
    // Buttons whose place the choice changes: moved off another's place, or
    // taken back.
    int moved = 0;
    // The choice changes something the exit writes, besides the letters:
    // a place, or a line of the player's it puts back.
    bool linesChange = false;

    // Undo without an undo file, or with one that is not the program's,
    // has nothing to save.
    bool possible() const { return choice != GridChoice::Undo || (undo.found && undo.result.ok()); }
    bool changes() const { return !plan.changed.isEmpty() || linesChange; }
};

// Plans the choice from the stored letters, the program's lines and the
// player's CustomKeys.txt: the letters, the places, and what the exit will
// write. Nothing is written.
GridStep planGridStep(GridChoice choice);

struct GridResult
{
    GridChoice choice;
    CategoryConfirm saved; // nothing saved when nothing changes
    int letters = 0;
    int moved = 0;
};

// Saves the planned choice as one step, all or none: every category it
// changes, the program's lines and the undo file. A keyboard's grid and the
// game's letters then write every line of every category at exit
// (RunStart::noteLaidOut); 撤销 writes the lines as they were.
GridResult applyGridStep(const GridStep &step);
