#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

struct HotkeyCategory;

// What this run did to each category, which the exit needs.
//
// The letters each category held when the run started: the exit compares
// them with the player's CustomKeys.txt, and a key line that differs from
// them was changed by someone else since; the file is backed up before that
// line is overwritten. The Orc's categories start with the run; another
// race's start when its first category is loaded.
namespace RunStart {

// The letters a category's files hold now (storedLetters): the run's state
// reads no file itself, so whoever asks for a category no load has read
// hands it the reader.
using StoredLetters = std::function<QList<QByteArray>(const HotkeyCategory &)>;

// The start of a run, before start-up loads anything: nothing of an earlier
// run (a test's) carries over.
void begin();

// Called by every load of a category with the letters it loaded.
void noteLoad(const HotkeyCategory &category, const QList<QByteArray> &letters);

// The end of start-up: keysChanged is cleared, nothing is confirmed yet, and
// the letters each category was last loaded with become the ones this run
// started with.
void finish();

// The letters the run started with. For a category no load has read, those
// a load would read now (`stored`): nothing of this run has changed its files.
QList<QByteArray> letters(const HotkeyCategory &category, const StoredLetters &stored);

// Called before a category's files are saved: a category no load of this
// run has read (an owner saved through another race's mirror) starts with
// the letters its files hold now (`stored`), before this run changes them.
void noteBeforeSave(const HotkeyCategory &category, const StoredLetters &stored);

// A grid choice set every box of the category: each of a button's lines
// takes its box's letter at exit, even one the player gave a letter of its
// own (see PlayerLayout).
void noteLaidOut(const HotkeyCategory &category);
bool laidOut(const HotkeyCategory &category);
// 撤销 brings back the lines as they were: no category is laid out any more.
void clearLaidOut();
// Changes whenever a category is laid out or no longer: what was read of
// the player's layout before is out of date.
int layoutGeneration();

// The place lines the program set in CustomKeys.txt as the run started (see
// ProgramLines), which the exit compares with the player's file as it does
// the letters. Called before a step saves other places: the run keeps those
// its files hold now (`now`), before this run changes them.
void notePlacesBeforeSave(const std::function<QByteArray()> &now);
QByteArray placeLines(const std::function<QByteArray()> &now);

// Called for every category whose files a confirmation wrote.
void noteConfirmed(const HotkeyCategory &category);
bool confirmed(const HotkeyCategory &category);
// 撤销 took the category's saved-choices file away again: it is no more
// confirmed than before the choice that made it.
void noteUnconfirmed(const HotkeyCategory &category);

} // namespace RunStart
