#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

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
//
// A line ends at CR LF, a lone LF or a lone CR, as each editor leaves it. A
// file that starts with a UTF-16 byte order mark (Notepad's "Unicode") is
// read as UTF-16 text; any other file as 8-bit text, a UTF-8 byte order mark
// skipped.
//
// A key line means what the game reads from it: one key per level, comma
// separated, as many as the program's own line has. Places beyond those are
// levels the button does not have, and a lower-case letter is the same key as
// its capital.

enum class CustomKeysEncoding
{
    EightBit, // UTF-8, ASCII or a local code page: the bytes are kept as they are
    Utf16LittleEndian,
    Utf16BigEndian,
};

CustomKeysEncoding customKeysEncoding(const QByteArray &bytes);

// The first value the file gives each key of each section, by "section\nkey"
// in lower case: what every category's letters are read from.
using CustomKeysValues = QHash<QByteArray, QByteArray>;
CustomKeysValues customKeysValues(const QByteArray &text);

// The letter the file gives each box of the category: the value at the box's
// place in the first of the box's key lines (in recipe order) that the file
// holds, upper-cased when it is one English letter. Empty for a box whose
// lines are absent or hold anything else (512, a digit, two letters).
QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category, const QByteArray &text);
QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category,
                                      const CustomKeysValues &values);

// What the exit sets in a player's file.
//
// A box feeds all the lines of its button (a hero's learn and cast lines, a
// toggle's Hotkey= and Unhotkey=) and shows one letter: that of the first of
// its lines the file holds, its shown line. A player's layout may give the
// others letters of their own (learn with Q W E R, cast with Z X C V). Such
// a place of another line of the box follows the box only when it held the
// letter the box showed at the start of the run, or holds nothing; any other
// letter there is the player's, and stays.
// A line the exit puts back as the player's file had it before a choice of
// the program's (网格's 撤销, a place taken back): where the exit would
// otherwise leave the line "section\nkey" (lower case, as customKeysValues()
// names it) with the value `expect`, it writes `value` there instead, or
// drops the line when `value` is null. With a null `expect`, where the exit
// would leave no such line in the section, the line comes back at the end
// of the section, its key spelt as the game's files spell it ("Tip=").
struct LineRestore
{
    QByteArray expect;
    QByteArray value;
};
using LineRestores = QHash<QByteArray, LineRestore>;

struct OwnKeys
{
    // The joined fragments: what the program writes; and the place lines of
    // the buttons it moved ("[ngsp]", "Buttonpos=1,0").
    QByteArray own;
    QByteArray started; // the same as the run started
    // The places that only follow their box, by placeKey().
    QSet<QByteArray> following;
    LineRestores restores;
    // Sections a choice of the program's added to the player's file, by
    // lower-case name: 撤销 takes each away again once it puts back every
    // line under it (see withRestores).
    QSet<QByteArray> addedSections;
};

// "section\nkey\nplace" of one place of a key line, section and key as the
// game compares them (lower case, no brackets, no "=").
QByteArray placeKey(const QByteArray &section, const QByteArray &key, int place);

// The old file with each of the program's key lines set as `keys` says: a
// line that gives the game other keys, or a lower-case letter, is written as
// the program writes it (with the places the player keeps), keeping its line
// end; every other line stays byte for byte in its place, with its own line
// end, and a UTF-8 byte order mark stays. A key line a section lacks is
// added at the end of that section (of each copy, when the file holds the
// section twice); a section the file lacks is added at the end of the file,
// in `own`'s order. Added lines, and an old last line that lines now follow,
// end as the file's first line does (CR LF when none ends). A UTF-16 file
// comes back as UTF-8 text without a byte order mark, every line kept. With
// an empty old file, the result is `own`, each section once. The restores
// are not made here: the exit makes them last (see withRestores).
QByteArray withOwnKeys(const QByteArray &old, const OwnKeys &keys);

// The text (as withOwnKeys() gives it) with the restores made on every line
// of the file, of any section. A header of one of the added sections
// (lower-case names) with nothing left under it goes too.
QByteArray withRestores(const QByteArray &text, const LineRestores &restores,
                        const QSet<QByteArray> &addedSections = {});

// The sections the text holds, by lower-case name.
QSet<QByteArray> customKeysSections(const QByteArray &text);

// One key line of the old file whose meaning the exit changes.
struct KeyLineChange
{
    QByteArray section;  // as the file names it, without the brackets
    QByteArray key;      // as the file writes it: "Hotkey", "researchhotkey"
    QByteArray oldValue; // as the file holds it, trimmed
    QByteArray newValue; // as the program writes it
};

// The key lines of `old` that withOwnKeys(old, keys) gives other keys and
// that the fragments as the run started do not read the same either: what
// someone other than this run changed, or what the program could not show
// (lines of one button that disagree, "512"). A lower-case letter, levels
// beyond the button's, added lines or a completed line end change nothing
// the file said; nor does a restore of a line that held what the program
// wrote. In the file's order.
QList<KeyLineChange> ownKeysChanges(const QByteArray &old, const OwnKeys &keys);
