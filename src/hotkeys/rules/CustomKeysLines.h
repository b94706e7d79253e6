#pragma once

#include <QByteArray>
#include <QList>

// The lines of CustomKeys.txt as the game reads them: a line ends at CR LF, a
// lone LF or a lone CR, as each editor leaves it; "[Section]" opens a
// section, "Key=Value" sets a key of it, section and key names in any case.

// One line: its bytes without the line end, and the end itself ("\r\n",
// "\n", "\r", or nothing for a last line without one).
struct CustomKeysLine
{
    QByteArray text;
    QByteArray end;
};

QList<CustomKeysLine> splitLines(const QByteArray &body);

// The line end the file's own lines use: its first one; CR LF when no line ends.
QByteArray lineEndOf(const QList<CustomKeysLine> &lines);

// What the game sees in a line.
struct LineMeaning
{
    enum class Kind
    {
        Other, // blank, comment, anything without "="
        Section,
        Key,
    };
    Kind kind = Kind::Other;
    QByteArray name;  // lower case: the section's, or the key's
    QByteArray value; // a key's value, as written
};

LineMeaning meaningOf(const QByteArray &line);

// A line that says something: not blank, not a comment. Lines added to a
// section go after its last such line.
bool saysSomething(const QByteArray &line);
