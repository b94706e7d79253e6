#pragma once

#include "ButtonPlaces.h"
#include "CustomKeysText.h"
#include "FileResult.h"
#include "HotkeyCategory.h"

#include <QByteArray>
#include <QList>
#include <QSet>

// What the program sets in CustomKeys.txt besides the boxes' key lines, kept
// between runs in a file of its own, varnok-lines.dat, and saved in the same
// step as the choice that set it:
//  - the places it moved buttons to, so that no two buttons that show
//    together share a place (a grid choice's, see unstack); the exit writes
//    their place lines ("[ngsp]", "Buttonpos=1,0") every time;
//  - lines the next exit puts back as the player's file had them (a place
//    taken back, 撤销's), and sections it takes away again where it put
//    back every line under them (撤销's of a section the choice added),
//    which go once that exit has written them.

inline constexpr char kProgramLinesFile[] = "varnok-lines.dat";

// A place the program set, with the value the line that places the button
// had in the player's file before (null: the file had no such line), which
// taking the place back puts back.
struct MovedPlace
{
    SetPlace place;
    QByteArray before;
};

struct ProgramLines
{
    QList<MovedPlace> places;
    LineRestores restores;
    QSet<QByteArray> addedSections; // lower-case names
    // The categories whose saved-choices files the next exit takes away once
    // it has written the player's file back (撤销 of a choice that made them).
    QList<const HotkeyCategory *> unsaved;

    QList<SetPlace> setPlaces() const;
    // "section\nkey" of the place line of a moved button, as
    // customKeysValues() names it.
    static QByteArray placeLine(const SetPlace &place);
    // The place lines as the fragments print their lines, to be joined to
    // them: "[ngsp]", "Buttonpos=1,0", CR LF after each.
    QByteArray placeLinesText() const;
};

// Every line the program writes, one per item, CR LF after each: a header,
// "place", the section, the key, "column,row" and the line before; "restore",
// the section and key (lower case), the value expected and the value put
// back ("-" expected: a line that comes back); "section" and an added
// section's name (lower case); "unsave" and a category's id; "end". A value is "=" and its bytes
// percent-encoded, or "-" for no line.
QByteArray programLinesText(const ProgramLines &lines);

// The pieces the program's files write of these: a value as "=" and its
// bytes percent-encoded, or "-" for no line; a moved place as its section,
// key, "column,row" and the value before, tab-separated. The parsers take
// back exactly what these write, and nothing else.
QByteArray encodedValue(const QByteArray &value);
bool parseEncodedValue(const QByteArray &text, QByteArray *value);
QByteArray movedPlaceFields(const MovedPlace &moved);
// `fields` holds the four fields from `first` on.
bool parseMovedPlace(const QList<QByteArray> &fields, qsizetype first, MovedPlace *moved);

// A section or key name of the program's files: lower case, as the file's
// lookup names it, with nothing that would not survive a line of its own.
bool isLowerName(const QByteArray &name);
// Items of one name each, "section\taowk" or "unsave\thuman_units", CR LF
// after each: the names sorted, the categories in their order.
QByteArray namedItems(const char *kind, const QSet<QByteArray> &names);
QByteArray namedItems(const char *kind, const QList<const HotkeyCategory *> &categories);
// One such item's fields, added to the names; false for anything else, or a
// name already there.
bool parseNamedItem(const QList<QByteArray> &fields, QSet<QByteArray> *names);
bool parseNamedItem(const QList<QByteArray> &fields, QList<const HotkeyCategory *> *categories);

struct ProgramLinesRead
{
    // Fails for a file that cannot be read or is not one the program wrote.
    FileResult result;
    bool found = false;
    ProgramLines lines;
};

// A missing file holds nothing; one that is not the program's gives
// nothing of itself either.
ProgramLinesRead readProgramLines();
