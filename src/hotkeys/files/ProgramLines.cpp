/*
 * Keeps the program's state about CustomKeys.txt in a text of tab-separated lines: the places set,
 * each with the value from before, the restores, the added sections and the unsaved categories.
 * programLinesText builds that text and readProgramLines parses the file back, through helpers
 * that each handle one kind of field or line. The parsers accept only the spelling the writers
 * produce, and a single bad line discards everything read, so a change to a writer needs the same
 * change in its parser.
 */
#include "ProgramLines.h"

#include "CategoryFiles.h"
#include "FileCommit.h"
#include "RegularFile.h"

#include <QSet>

#include <algorithm>

namespace {

const QByteArray kHeader("varnok-lines 1");
const QByteArray kEnd("end");
const QByteArray kLineEnd("\r\n");

} // namespace

// A null value stands for no line and becomes "-", while an empty one becomes "=" alone. The
// leading "=" keeps a value that is itself "-" apart, as "=-", and the percent-encoding leaves no
// tab or line break that could split a field.
QByteArray encodedValue(const QByteArray &value)
{
    return value.isNull() ? QByteArray("-") : '=' + value.toPercentEncoding();
}

bool parseEncodedValue(const QByteArray &text, QByteArray *value)
{
    if (text == "-") {
        *value = QByteArray();
        return true;
    }
    if (!text.startsWith('='))
        return false;
    const QByteArray encoded = text.mid(1);
    *value = QByteArray::fromPercentEncoding(encoded);
    // An empty value must not stay null, or "=" would read back as no line.
    if (value->isNull())
        *value = QByteArray("");
    // Encoding again admits one spelling per value: "=%2f" decodes to "/", which encodes as "%2F",
    // so it is refused.
    return value->toPercentEncoding() == encoded;
}

QByteArray movedPlaceFields(const MovedPlace &moved)
{
    return QByteArray(moved.place.section) + '\t' + moved.place.key + '\t' +
           placeText(moved.place.place) + '\t' + encodedValue(moved.before);
}

// The index first is that of the section field, 1 where a kind word leads the line. On false,
// moved may already be partly filled.
bool parseMovedPlace(const QList<QByteArray> &fields, qsizetype first, MovedPlace *moved)
{
    if (fields.size() != first + 4)
        return false;
    const CardButton *button = cardButton(fields.at(first), fields.at(first + 1));
    if (!button)
        return false;
    // Section and key are taken from the button found, not from the fields, which go away with the
    // parsed line.
    moved->place = {button->section, button->key, parsePlace(fields.at(first + 2))};
    return moved->place.place.onGrid() && placeText(moved->place.place) == fields.at(first + 2) &&
           parseEncodedValue(fields.at(first + 3), &moved->before);
}

// Refuses tabs and line breaks, which would split a line or a "section\nkey" name, and capitals,
// which would let one name pass in two spellings.
bool isLowerName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (c <= ' ' || c == '=' || c == '[' || c == ']' || (c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

QByteArray namedItems(const char *kind, const QSet<QByteArray> &names)
{
    // A QSet has no fixed order; sorting gives the same names the same text.
    QList<QByteArray> sorted(names.cbegin(), names.cend());
    std::sort(sorted.begin(), sorted.end());
    QByteArray text;
    // The parentheses are needed: kind + '\t' alone would move the pointer instead of joining
    // text.
    for (const QByteArray &name : std::as_const(sorted))
        text += kind + ('\t' + name) + kLineEnd;
    return text;
}

QByteArray namedItems(const char *kind, const QList<const HotkeyCategory *> &categories)
{
    QByteArray text;
    for (const HotkeyCategory *category : categories)
        text += kind + ('\t' + QByteArray(category->id)) + kLineEnd;
    return text;
}

bool parseNamedItem(const QList<QByteArray> &fields, QSet<QByteArray> *names)
{
    if (fields.size() != 2 || !isLowerName(fields.at(1)) || names->contains(fields.at(1)))
        return false;
    names->insert(fields.at(1));
    return true;
}

bool parseNamedItem(const QList<QByteArray> &fields, QList<const HotkeyCategory *> *categories)
{
    const HotkeyCategory *category =
        fields.size() == 2 ? Categories::byId(fields.at(1).constData()) : nullptr;
    if (!category || categories->contains(category))
        return false;
    categories->append(category);
    return true;
}

QList<SetPlace> ProgramLines::setPlaces() const
{
    QList<SetPlace> set;
    for (const MovedPlace &moved : places)
        set.append(moved.place);
    return set;
}

// Gives the "section\nkey" form that restores are also keyed by. For "[Hfoo]" the bracket is at 5,
// so four characters are taken and the section becomes "hfoo".
QByteArray ProgramLines::placeLine(const SetPlace &place)
{
    const QByteArray section(place.section);
    return section.mid(1, section.indexOf(']') - 1).toLower() + '\n' +
           placeKeyOf(place.key).toLower();
}

QByteArray ProgramLines::placeLinesText() const
{
    QByteArray text;
    for (const MovedPlace &moved : places) {
        text += QByteArray(moved.place.section) + kLineEnd + placeKeyOf(moved.place.key) + '=' +
                placeText(moved.place.place) + kLineEnd;
    }
    return text;
}

QByteArray programLinesText(const ProgramLines &lines)
{
    QByteArray text = kHeader + kLineEnd;
    for (const MovedPlace &moved : lines.places) {
        text += "place\t" + movedPlaceFields(moved) + kLineEnd;
    }
    // In the order of their lines, so that the same restores write the same file.
    QList<QByteArray> names = lines.restores.keys();
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : std::as_const(names)) {
        const LineRestore &restore = lines.restores.value(name);
        const QList<QByteArray> parts = name.split('\n');
        text += "restore\t" + parts.value(0) + '\t' + parts.value(1) + '\t' +
                encodedValue(restore.expect) + '\t' + encodedValue(restore.value) + kLineEnd;
    }
    text += namedItems("section", lines.addedSections);
    text += namedItems("unsave", lines.unsaved);
    return text + kEnd + kLineEnd;
}

ProgramLinesRead readProgramLines()
{
    ProgramLinesRead read;
    const QString fileName = QString::fromLatin1(kProgramLinesFile);
    const FileBytes file = readRegularFile(fileName, FileCommit::kLargestOwnFile);
    read.result = file.result;
    if (file.missing()) {
        read.result = FileResult::success(fileName);
        return read;
    }
    // Set before the result is checked, so that a file that is there but unreadable differs from a
    // missing one, which counts as success.
    read.found = true;
    if (!file.result.ok())
        return read;
    // Drops the lines parsed so far, so the caller never gets half a file; found stays true.
    const auto notOurs = [&read, &fileName]() {
        read.lines = ProgramLines();
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::NotProgramsFile);
        return read;
    };
    // Read as strictly as it is written: CR LF after every line, every
    // place a button line of the cards once, every restore, section and category once.
    if (!file.bytes.endsWith(kLineEnd))
        return notOurs();
    // With the last CR LF cut off, splitting at LF leaves a CR on each line but "end", which is
    // why the header is compared with one and "end" without.
    const QList<QByteArray> lines = file.bytes.chopped(kLineEnd.size()).split('\n');
    if (lines.size() < 2 || lines.first() != kHeader + '\r' || lines.last() != kEnd)
        return notOurs();
    QSet<QByteArray> placed;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (!lines.at(i).endsWith('\r'))
            return notOurs();
        const QList<QByteArray> fields = lines.at(i).chopped(1).split('\t');
        if (fields.size() == 5 && fields.at(0) == "place") {
            MovedPlace moved;
            if (!parseMovedPlace(fields, 1, &moved))
                return notOurs();
            const QByteArray line = ProgramLines::placeLine(moved.place);
            if (placed.contains(line))
                return notOurs();
            placed.insert(line);
            read.lines.places.append(moved);
        } else if (fields.size() == 5 && fields.at(0) == "restore") {
            const QByteArray name = fields.at(1) + '\n' + fields.at(2);
            LineRestore restore;
            // A restore with neither an expected line nor a value to put back would do nothing,
            // and is refused.
            if (!isLowerName(fields.at(1)) || !isLowerName(fields.at(2)) ||
                read.lines.restores.contains(name) ||
                !parseEncodedValue(fields.at(3), &restore.expect) ||
                !parseEncodedValue(fields.at(4), &restore.value) ||
                (restore.expect.isNull() && restore.value.isNull()))
                return notOurs();
            read.lines.restores.insert(name, restore);
        } else if (fields.at(0) == "section") {
            if (!parseNamedItem(fields, &read.lines.addedSections))
                return notOurs();
        } else if (fields.at(0) == "unsave") {
            if (!parseNamedItem(fields, &read.lines.unsaved))
                return notOurs();
        } else {
            return notOurs();
        }
    }
    return read;
}
