#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

struct HotkeyCategory;
class CategoryLetters;

// The two files every category keeps in the working folder:
//  - its fragment file, its share of CustomKeys.txt, rebuilt from the current
//    letters at every load and confirmation;
//  - its saved-choices file, one letter per line, which keeps the user's
//    letters from one run to the next.
// Files are 8-bit text with CR LF after every line, and every write replaces
// the file whole or leaves the old one untouched.

// The fragment file's bytes for the given letters, line by line as the
// category's recipe prints them.
QByteArray fragmentText(const HotkeyCategory &category, const CategoryLetters &letters);

// The size of the largest fragment the category can print: every letter one
// byte. A fragment file larger than this was not written by the program.
qint64 largestFragment(const HotkeyCategory &category);

FileResult writeFragment(const HotkeyCategory &category, const CategoryLetters &letters);
FileResult writeSavedChoices(const HotkeyCategory &category, const CategoryLetters &letters);

struct SavedChoicesRead
{
    // Fails when the file exists but cannot be read, or is far larger than
    // any the program writes: then it is not the program's, and no letter of
    // it is taken.
    FileResult result;
    bool found = false; // the file exists as an ordinary, visible file
    int linesRead = 0;  // fewer than boxCount: the rest keep their letters
};

// A saved-choices file holds one letter and a line end per box; one beyond
// this was not written by the program, and is not read at all.
inline constexpr qint64 kLargestSavedChoices = 64 * 1024;

// Overlays the saved-choices file, when there is one, onto the letters: line i
// gives letter i, kept to its first byte. At most boxCount lines are read.
SavedChoicesRead readSavedChoices(const HotkeyCategory &category, CategoryLetters &letters);

struct StoredLettersRead
{
    SavedChoicesRead savedChoices;
    // No saved-choices file: the letters the player's CustomKeys.txt gives
    // were taken, for the boxes it gives one.
    bool fromCustomKeys = false;
};

// The letters a category keeps between runs, over its design-time letters:
// the saved-choices file, or, while the category has none, the keys of the
// player's own CustomKeys.txt.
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

// The letters a load of the category would show, read without writing
// anything. A file that cannot be read leaves what was read of it over the
// design-time letters, as a load does; the load is the one that says so.
QList<QByteArray> storedLetters(const HotkeyCategory &category);

struct CategoryLoad
{
    QList<QByteArray> defaultsSnapshot; // the letters as they were before the overlay
    SavedChoicesRead savedChoices;
    bool fromCustomKeys = false; // see StoredLettersRead
    FileResult fragment;

    bool ok() const { return savedChoices.result.ok() && fragment.ok(); }
};

// Snapshot, stored letters overlaid, fragment rewrite. keysChanged is left alone.
CategoryLoad loadCategory(const HotkeyCategory &category, CategoryLetters &letters);
// The same without the fragment rewrite, for a load that writes the fragment
// (writeFragment) a moment later; `fragment` is left a success.
CategoryLoad readCategory(const HotkeyCategory &category, CategoryLetters &letters);

// A category's letters as a confirmation saved them.
struct ConfirmedLetters
{
    const HotkeyCategory *category;
    QList<QByteArray> letters;
};

struct CategoryConfirm
{
    FileResult fragment;
    FileResult savedChoices; // not tried when a fragment failed
    // The files of another race's category whose shared letter changed
    // (the Orc's commands, for a change of 移动 on the Human's), in the
    // order written; the last one failed when the confirmation did.
    QList<FileResult> shared;
    // Putting back what was written after a later write failed; fails only
    // when a file could be neither put back nor removed.
    FileResult rollback;
    // On success, every category whose files now hold new letters, the
    // confirmed one first; empty on failure.
    QList<ConfirmedLetters> confirmed;
    // Every file the confirmation writes, or would have written.
    QStringList files;

    bool ok() const
    {
        for (const FileResult &result : shared) {
            if (!result.ok())
                return false;
        }
        return fragment.ok() && savedChoices.ok();
    }
};

// All or nothing: the category's fragment and saved-choices file, and those
// of the categories that own a shared letter changed here, then keysChanged,
// only once every file is written. When a write fails, every file is left
// as it was (what was written is put back) and keysChanged keeps its value,
// so a later Cancel really drops the change.
CategoryConfirm confirmCategory(const HotkeyCategory &category, const CategoryLetters &letters);
