#pragma once

#include "CategoryLetters.h"
#include "CustomKeysText.h"
#include "FileCommit.h"
#include "FileResult.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

struct HotkeyCategory;

// The two files every category keeps in the working folder:
//  - its fragment file, its share of CustomKeys.txt, rebuilt from the current
//    letters at every load and confirmation;
//  - its saved-choices file, one letter per line (an empty line for an
//    emptied box), which keeps the user's letters from one run to the next.
// Files are 8-bit text with CR LF after every line, and every write replaces
// the file whole or leaves the old one untouched.

// The fragment file's bytes for the given letters, line by line as the
// category's recipe prints them.
QByteArray fragmentText(const HotkeyCategory &category, const CategoryLetters &letters);

// The size of the largest fragment the category can print: every letter one
// byte. A fragment file larger than this was not written by the program.
qint64 largestFragment(const HotkeyCategory &category);

// The saved-choices file's bytes: one letter (none for an emptied box) and
// CR LF per box, but for the learn boxes when every one holds its cast box's
// letter and the player's CustomKeys.txt learns none with another (which a
// read of the shorter file would take).
QByteArray savedChoicesText(const HotkeyCategory &category, const CategoryLetters &letters);

FileResult writeFragment(const HotkeyCategory &category, const CategoryLetters &letters);
// A load's rewrite of the fragment. While a step's record is in the folder
// (FileCommit::recordInFolder) the fragment is left to that step, which makes
// it new: written now, from letters read before the step is done, it would
// put the old letters back. A fragment the exit then lacks is rebuilt.
FileResult rewriteFragment(const HotkeyCategory &category, const CategoryLetters &letters);
FileResult writeSavedChoices(const HotkeyCategory &category, const CategoryLetters &letters);

struct SavedChoicesRead
{
    // Fails when the file exists but cannot be read, is far larger than any
    // the program writes, or holds a line that is neither one letter nor
    // empty: then it is not the program's, and no letter of it is taken.
    FileResult result;
    bool found = false; // the file exists as an ordinary, visible file
    int linesRead = 0;  // fewer than boxCount: the rest keep their letters, a
                        // learn box takes its cast box's
};

// A saved-choices file holds one letter and a line end per box; one beyond
// this was not written by the program, and is not read at all.
inline constexpr qint64 kLargestSavedChoices = 64 * 1024;

// Overlays the saved-choices file, when there is one, onto the letters: line i
// gives letter i, and a learn box beyond the lines takes its cast box's
// letter. At most boxCount lines are read, and a file with any line that is
// neither one English letter nor empty gives none.
SavedChoicesRead readSavedChoices(const HotkeyCategory &category, CategoryLetters &letters);

struct StoredLettersRead
{
    SavedChoicesRead savedChoices;
    // No saved-choices file: the letters the player's CustomKeys.txt gives
    // were taken, for the boxes it gives one.
    bool fromCustomKeys = false;
    // The saved-choices files of the categories whose shared letters the
    // mirrors show that could not be read: the mirrors show those owners'
    // letters as their own load would, and say so as it would.
    QList<FileResult> owners;
};

// The letters a category keeps between runs, over its design-time letters:
// the saved-choices file, or, while the category has none, the keys of the
// player's own CustomKeys.txt. A learn box the file has no line for takes
// the player's learn key where CustomKeys.txt gives one, else its cast
// box's letter.
StoredLettersRead overlayStoredLetters(const HotkeyCategory &category, CategoryLetters &letters);

// While one lives, the stored letters of every category take the player's
// CustomKeys.txt from one reading of it, made when first needed: a batch of
// loads (start-up, or every category's letters for the clash marks) reads
// and parses the file once instead of once per category. The file is not
// written while one lives.
class CustomKeysReading
{
public:
    CustomKeysReading();
    ~CustomKeysReading();
    CustomKeysReading(const CustomKeysReading &) = delete;
    CustomKeysReading &operator=(const CustomKeysReading &) = delete;

private:
    bool m_outermost; // an outer one, when alive, serves this one too
};

// The player's CustomKeys.txt as the game reads it; empty when there is none
// or it cannot be read. Within a CustomKeysReading it is read once.
CustomKeysValues playerCustomKeys();

// The letters a load of the category would show, read without writing
// anything. A file that cannot be read leaves the design-time letters, as a
// load does; the load is the one that says so.
QList<QByteArray> storedLetters(const HotkeyCategory &category);

struct CategoryLoad
{
    QList<QByteArray> defaultsSnapshot; // the letters as they were before the overlay
    SavedChoicesRead savedChoices;
    bool fromCustomKeys = false; // see StoredLettersRead
    QList<FileResult> owners;    // see StoredLettersRead
    FileResult fragment;

    bool ok() const { return savedChoices.result.ok() && owners.isEmpty() && fragment.ok(); }
    // Every problem of the load, to tell the user.
    QList<FileResult> problems() const;
};

// Snapshot, stored letters overlaid, fragment rewrite. keysChanged is left alone.
CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters);
// The same without the fragment rewrite, for a load that writes the fragment
// (writeFragment) a moment later; `fragment` is left a success.
CategoryLoad readCategory(const HotkeyCategory &category, CategoryLetters &letters);

// What an OK of a category saves: the category itself first, then every
// category that owns a shared letter one of its mirrors changed (the Orc's
// commands, for a change of 移动 on the Human's), with the owner's stored
// letters and the changed one. An owner is read by the rules of its own
// load; `owners` holds the reads that failed, which its editor would tell.
struct ConfirmPlan
{
    QList<ConfirmedLetters> categories;
    QList<FileResult> owners;
};

ConfirmPlan planConfirm(const HotkeyCategory &category, const CategoryLetters &letters);

struct CategoryConfirm
{
    // New: everything is saved. Old: nothing is, and every file is as
    // before. The two others (a rename that failed half-way through) say
    // which way the next start or exit finishes the step; see FileCommit.
    FileCommit::Outcome outcome = FileCommit::Outcome::New;
    // The file that could not be written, and why; a success when New.
    FileResult failure;
    // The files the next start or exit finishes, with the *AtNextStart outcomes.
    QStringList waiting;
    // Every category whose files now hold new letters (or will, at the next
    // start), the confirmed one first; empty when nothing was saved.
    QList<ConfirmedLetters> confirmed;
    // Every file the step writes, or would have written.
    QStringList files;

    // The letters are saved: now, or by the next start.
    bool ok() const
    {
        return !files.isEmpty() && (outcome == FileCommit::Outcome::New ||
                                    outcome == FileCommit::Outcome::NewAtNextStart);
    }
};

// All or nothing: the categories' fragments and saved-choices files, and
// any other files of the program's own given, in one step (see FileCommit),
// then keysChanged, once the step is taken. When it is not, keysChanged
// keeps its value, so a later Cancel really drops the change.
CategoryConfirm saveCategories(const QList<ConfirmedLetters> &categories,
                               const QList<FileCommit::NewFile> &alsoWrite = {});

// saveCategories() of planConfirm()'s categories.
CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters);
