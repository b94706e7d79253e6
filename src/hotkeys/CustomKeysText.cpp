/*
 * Reads and edits the key file as a list of lines that keep their own bytes and line ends, so that
 * untouched lines can be written back exactly. The player's text and the program's own text go
 * through the same line reader, which lower-cases names and so makes them match in any case. The
 * program's text is first indexed by section; merging and the check for changes then walk the old
 * text once, remember the current section and look up each key there. Reading letters instead
 * collects the file's values first and then follows the recipe.
 */
#include "CustomKeysText.h"

#include "HotkeyCategory.h"

#include <QHash>
#include <QSet>

namespace {

const QByteArray kByteOrderMark("\xef\xbb\xbf");
const QByteArray kLineEnd("\r\n");

// One line of a file: its bytes without the line end, and the end itself
// ("\r\n", "\n", or nothing for a last line without one).
struct Line
{
    QByteArray text;
    QByteArray end;
};

// What the game sees in a line.
struct Meaning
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

// Joining each text with its end gives the body back byte for byte. A final newline yields no
// extra empty line: "a\r\nb" becomes "a" with CR LF and "b" with no end.
QList<Line> splitLines(const QByteArray &body)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < body.size()) {
        const qsizetype newline = body.indexOf('\n', start);
        if (newline < 0) {
            lines.append({body.mid(start), {}});
            break;
        }
        // On an empty line the byte before the newline belongs to the previous line, or lies
        // before the start of the text, so it must not be looked at.
        const bool crlf = newline > start && body.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines.append({body.mid(start, textEnd - start), crlf ? kLineEnd : QByteArray("\n")});
        start = newline + 1;
    }
    return lines;
}

Meaning meaningOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    Meaning meaning;
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        meaning.kind = Meaning::Kind::Section;
        // For "[CmdMove]" the bracket is at 8, so 7 bytes are taken from 1. Without a closing
        // bracket the length is -1, which takes the rest of the line.
        meaning.name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
        return meaning;
    }
    const qsizetype equals = trimmed.indexOf('=');
    // Covers both a line without "=" and one with nothing before it, such as "=M".
    if (equals <= 0)
        return meaning;
    meaning.kind = Meaning::Kind::Key;
    meaning.name = trimmed.left(equals).trimmed().toLower();
    meaning.value = trimmed.mid(equals + 1);
    return meaning;
}

// The program's lines, from the fragments' text.
struct OwnKey
{
    QByteArray name; // lower case
    QByteArray line; // as the fragment prints it, "Hotkey=M"
    QByteArray value;
};

struct OwnSection
{
    QByteArray header; // "[CmdMove]"
    QList<OwnKey> keys;
};

struct OwnLines
{
    QList<OwnSection> sections;
    // An index stays valid when the list grows and moves its elements; a pointer would not.
    QHash<QByteArray, int> byName; // lower-case section name to its index

    const OwnSection *find(const QByteArray &name) const
    {
        const auto found = byName.constFind(name);
        return found == byName.cend() ? nullptr : &sections.at(*found);
    }
};

const OwnKey *findKey(const OwnSection &section, const QByteArray &name)
{
    for (const OwnKey &key : section.keys) {
        if (key.name == name)
            return &key;
    }
    return nullptr;
}

OwnLines ownLines(const QByteArray &own)
{
    OwnLines lines;
    OwnSection *current = nullptr;
    for (const Line &line : splitLines(own)) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            const auto found = lines.byName.constFind(meaning.name);
            // A section that comes up again in the program's text adds its keys to the first one,
            // and the first line of a key wins.
            if (found != lines.byName.cend()) {
                current = &lines.sections[*found];
            } else {
                lines.byName.insert(meaning.name, static_cast<int>(lines.sections.size()));
                lines.sections.append({line.text, {}});
                // Appending may move the list's elements, so the pointer is taken again
                // afterwards.
                current = &lines.sections.last();
            }
        } else if (meaning.kind == Meaning::Kind::Key && current &&
                   !findKey(*current, meaning.name)) {
            current->keys.append({meaning.name, line.text, meaning.value});
        }
    }
    return lines;
}

// Left in place, the mark would hide a header on the first line, which would then not start with
// "[".
QByteArray withoutByteOrderMark(const QByteArray &text)
{
    return text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text;
}

bool isEnglishLetter(const QByteArray &value)
{
    // The size is in bytes, so an accented letter in UTF-8 fails here.
    if (value.size() != 1)
        return false;
    const char c = value.at(0);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The key lines one copy of an own section holds, and where lines it lacks go:
// after its last line that says something (not blank, not a comment).
struct OpenSection
{
    const OwnSection *own = nullptr;
    QSet<QByteArray> present;
    qsizetype insertAt = 0; // index into the output lines
};

// Adds the lines this copy of the section lacks, then resets the state. It does nothing before the
// first header or in a section the program does not write.
void closeSection(OpenSection &open, QList<Line> &out)
{
    if (!open.own)
        return;
    QList<Line> missing;
    for (const OwnKey &key : open.own->keys) {
        if (!open.present.contains(key.name))
            missing.append({key.line, kLineEnd});
    }
    // Counting up from insertAt keeps the program's order: with insertAt 2, two missing lines land
    // at 2 and 3, and what stood there moves down.
    for (qsizetype i = 0; i < missing.size(); ++i)
        out.insert(open.insertAt + i, missing.at(i));
    open = {};
}

} // namespace

QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category, const QByteArray &text)
{
    // The first value of every section's keys, as "section\nkey".
    QHash<QByteArray, QByteArray> values;
    QByteArray section;
    bool inSection = false;
    for (const Line &line : splitLines(withoutByteOrderMark(text))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            section = meaning.name;
            inSection = true;
        } else if (meaning.kind == Meaning::Kind::Key && inSection) {
            // Lines were split at newlines, so no name read from the file can contain the
            // separator.
            const QByteArray where = section + '\n' + meaning.name;
            if (!values.contains(where))
                values.insert(where, meaning.value);
        }
    }

    QList<QByteArray> letters(category.boxCount);
    QList<bool> decided(category.boxCount, false);
    QByteArray recipeSection;
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section) {
            recipeSection = meaningOf(line.literal).name;
            continue;
        }
        const auto found = values.constFind(recipeSection + '\n' + meaningOf(line.literal).name);
        if (found == values.cend())
            continue;
        const QList<QByteArray> places = found->split(',');
        for (int k = 0; k < line.boxCount; ++k) {
            const int box = line.boxes[static_cast<std::size_t>(k)];
            if (decided[box])
                continue;
            // The first line found decides the box even when its value is no letter: after
            // "Hotkey=512", a later "Unhotkey=M" for the same box is ignored.
            decided[box] = true;
            // A place the value does not have reads as empty: with "Q,W" and three boxes, the
            // third gets no letter.
            const QByteArray value = places.value(k).trimmed();
            if (isEnglishLetter(value))
                letters[box] = value.toUpper();
        }
    }
    return letters;
}

QByteArray withOwnKeys(const QByteArray &old, const QByteArray &own)
{
    const OwnLines ownSections = ownLines(own);
    const bool marked = old.startsWith(kByteOrderMark);
    QList<Line> out;
    QSet<QByteArray> seen;
    OpenSection open;
    for (const Line &line : splitLines(withoutByteOrderMark(old))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            // Closing inserts lines into the output, so it must come before insertAt is taken for
            // the new section, or that index would be too low.
            closeSection(open, out);
            out.append(line);
            open.own = ownSections.find(meaning.name);
            open.insertAt = out.size();
            if (open.own)
                seen.insert(meaning.name);
            continue;
        }
        // Each repeat of a key within a section is looked up and set, not just the first.
        const OwnKey *key = meaning.kind == Meaning::Kind::Key && open.own
                                ? findKey(*open.own, meaning.name)
                                : nullptr;
        if (key) {
            // A line that already says what the program would write stays as
            // the player wrote it; any other gets the program's line.
            if (meaning.value.trimmed() == key->value)
                out.append(line);
            else
                out.append({key->line, kLineEnd});
            open.present.insert(key->name);
        } else {
            out.append(line);
        }
        // Blank lines and comments do not move the insertion point. After "[CmdMove]", "Tip=x" and
        // a blank line at the start of a file it is 2, so a missing key goes above the blank line.
        const QByteArray trimmed = line.text.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith("//") && !trimmed.startsWith(';'))
            open.insertAt = out.size();
    }
    // The last section has no following header to close it.
    closeSection(open, out);
    for (const OwnSection &section : ownSections.sections) {
        if (seen.contains(meaningOf(section.header).name))
            continue;
        out.append({section.header, kLineEnd});
        for (const OwnKey &key : section.keys)
            out.append({key.line, kLineEnd});
    }

    QByteArray text = marked ? kByteOrderMark : QByteArray();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const Line &line = out.at(i);
        text += line.text;
        // An old last line without an end gets one once lines follow it.
        text += line.end.isEmpty() && i + 1 < out.size() ? kLineEnd : line.end;
    }
    return text;
}

bool ownKeysChangeLines(const QByteArray &old, const QByteArray &own)
{
    const OwnLines ownSections = ownLines(own);
    const OwnSection *section = nullptr;
    for (const Line &line : splitLines(withoutByteOrderMark(old))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            section = ownSections.find(meaning.name);
            continue;
        }
        if (meaning.kind != Meaning::Kind::Key || !section)
            continue;
        const OwnKey *key = findKey(*section, meaning.name);
        // Looser than the comparison in withOwnKeys: "Hotkey=m" against "Hotkey=M" is rewritten
        // there but does not count as a change here.
        if (key && meaning.value.trimmed().toUpper() != key->value.trimmed().toUpper())
            return true;
    }
    return false;
}
