#pragma once

#include <QByteArray>
#include <QList>

struct HotkeyCategory;

// The game's CustomKeys.txt as the game reads it: "[Section]" lines, each
// followed by "Key=Value" lines, section and key names in any case. A
// player's file holds far more than the program writes (other races, items,
// custom maps, Buttonpos= and Tip= lines, comments); the program reads its
// own key lines from it and sets them, and leaves every other line alone.
//
// The program's key lines are those the fragments print: a section of the
// recipes, and one of the keys the recipes write under it (Hotkey=,
// Researchhotkey=, Unhotkey=). Here `own` is the joined fragments' text.

// The letter the file gives each box of the category: the value at the box's
// place in the first of the box's key lines (in recipe order) that the file
// holds, upper-cased when it is one English letter. Empty for a box whose
// lines are absent or hold anything else (512, a digit, two letters).
QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category, const QByteArray &text);

// The old file with each of the program's key lines set as `own` sets it: a
// line whose value differs is written as the program writes it, with CR LF;
// every other line stays byte for byte in its place, with its own line end,
// and a byte order mark stays. A key line a section lacks
// is added at the end of that section (of each copy, when the file holds the
// section twice); a section the file lacks is added at the end of the file,
// in `own`'s order. With an empty old file, the result is `own` itself.
QByteArray withOwnKeys(const QByteArray &old, const QByteArray &own);

// True when withOwnKeys(old, own) would change what a line of the old file
// says: a key line of the program's whose value differs. Letters count
// without regard to case, as one key; lines added or a line end completed
// change nothing the file said.
bool ownKeysChangeLines(const QByteArray &old, const QByteArray &own);
