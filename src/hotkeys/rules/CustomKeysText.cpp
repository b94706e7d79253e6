#include "CustomKeysText.h"

#include "CategoryLetters.h"
#include "CustomKeysLines.h"
#include "HotkeyCategory.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace {

const QByteArray kByteOrderMark("\xef\xbb\xbf");
const QByteArray kUtf16LittleEndianMark("\xff\xfe");
const QByteArray kUtf16BigEndianMark("\xfe\xff");
using Line = CustomKeysLine;
using Meaning = LineMeaning;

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
            if (found != lines.byName.cend()) {
                current = &lines.sections[*found];
            } else {
                lines.byName.insert(meaning.name, static_cast<int>(lines.sections.size()));
                lines.sections.append({line.text, {}});
                current = &lines.sections.last();
            }
        } else if (meaning.kind == Meaning::Kind::Key && current &&
                   !findKey(*current, meaning.name)) {
            current->keys.append({meaning.name, line.text, meaning.value});
        }
    }
    return lines;
}

QByteArray withoutByteOrderMark(const QByteArray &text)
{
    return text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text;
}

// The file's text without its byte order mark: UTF-16 as UTF-8, anything
// else as its bytes.
QByteArray bodyOf(const QByteArray &file)
{
    const CustomKeysEncoding encoding = customKeysEncoding(file);
    if (encoding == CustomKeysEncoding::EightBit)
        return withoutByteOrderMark(file);
    QStringDecoder decode(encoding == CustomKeysEncoding::Utf16LittleEndian
                              ? QStringConverter::Utf16LE
                              : QStringConverter::Utf16BE,
                          QStringConverter::Flag::Stateless);
    const QString text = decode(QByteArrayView(file).sliced(kUtf16LittleEndianMark.size()));
    return text.toUtf8();
}

// The keys a value gives the game, one place per level, each trimmed.
QList<QByteArray> placesOf(const QByteArray &value)
{
    QList<QByteArray> places = value.split(',');
    for (QByteArray &place : places)
        place = place.trimmed();
    return places;
}

enum class LetterCase
{
    Exact,
    Either, // the game reads a lower-case letter as its capital
};

// True when `value` gives the game the keys of the program's value `own`:
// at least as many places, the first ones equal. Further places are levels
// the button does not have.
bool givesSameKeys(const QByteArray &value, const QByteArray &own, LetterCase letterCase)
{
    const QList<QByteArray> places = placesOf(value);
    const QList<QByteArray> ownPlaces = placesOf(own);
    if (places.size() < ownPlaces.size())
        return false;
    for (qsizetype i = 0; i < ownPlaces.size(); ++i) {
        const bool same = letterCase == LetterCase::Exact
                              ? places.at(i) == ownPlaces.at(i)
                              : places.at(i).toUpper() == ownPlaces.at(i).toUpper();
        if (!same)
            return false;
    }
    return true;
}

// The value the program writes for a key line of the player's: its own,
// but for the places that only follow their box and hold a letter other
// than the one the box showed at start, which keep theirs.
QByteArray resolvedValue(const QByteArray &oldValue, const QByteArray &sectionName,
                         const OwnKey &key, const OwnKey *startKey,
                         const QSet<QByteArray> &following)
{
    if (following.isEmpty())
        return key.value;
    QList<QByteArray> places = placesOf(key.value);
    const QList<QByteArray> old = placesOf(oldValue);
    const QList<QByteArray> start = startKey ? placesOf(startKey->value) : places;
    bool kept = false;
    for (int k = 0; k < places.size() && k < old.size(); ++k) {
        if (old.at(k).isEmpty() || !following.contains(placeKey(sectionName, key.name, k)))
            continue;
        if (old.at(k).toUpper() == start.value(k).toUpper())
            continue; // it held the letter the box showed: it follows the box
        places[k] = old.at(k);
        kept = true;
    }
    return kept ? places.join(',') : key.value;
}

// "Hotkey=" of "Hotkey=M".
QByteArray keyLiteral(const OwnKey &key)
{
    return key.line.left(key.line.indexOf('=') + 1);
}

// The key lines one copy of an own section holds, and where lines it lacks go:
// after its last line that says something (not blank, not a comment).
struct OpenSection
{
    const OwnSection *own = nullptr;
    QSet<QByteArray> present;
    qsizetype insertAt = 0; // index into the output lines
};

void closeSection(OpenSection &open, QList<Line> &out, const QByteArray &lineEnd)
{
    if (!open.own)
        return;
    QList<Line> missing;
    for (const OwnKey &key : open.own->keys) {
        if (!open.present.contains(key.name))
            missing.append({key.line, lineEnd});
    }
    for (qsizetype i = 0; i < missing.size(); ++i)
        out.insert(open.insertAt + i, missing.at(i));
    open = {};
}

// The line's value once a restore of the line, if any, has been made:
// `value` itself when none applies; null when the line goes.
QByteArray restored(const LineRestores &restores, const QByteArray &section, const QByteArray &key,
                    const QByteArray &value)
{
    const auto restore = restores.constFind(section + '\n' + key);
    if (restore == restores.cend() || restore->expect.isNull() ||
        value.trimmed() != restore->expect)
        return value;
    return restore->value;
}

// "Tip=" of "tip", as the game's files spell a key.
QByteArray keySpelt(const QByteArray &name)
{
    return name.left(1).toUpper() + name.mid(1) + '=';
}

// Puts back the lines the restores name, where they hold what was expected,
// and adds those that come back to each copy of their section that lacks
// them, after its last line that says something.
void applyRestores(QList<Line> &lines, const LineRestores &restores, const QByteArray &lineEnd)
{
    if (restores.isEmpty())
        return;
    QList<Line> out;
    QByteArray section;
    QSet<QByteArray> present; // the open section's keys, "section\nkey"
    qsizetype insertAt = 0;
    const auto closeSection = [&]() {
        if (section.isNull())
            return;
        QList<QByteArray> back;
        for (auto it = restores.cbegin(); it != restores.cend(); ++it) {
            const qsizetype newline = it.key().indexOf('\n');
            if (it->expect.isNull() && !it->value.isNull() && it.key().left(newline) == section &&
                !present.contains(it.key()))
                back.append(keySpelt(it.key().mid(newline + 1)) + it->value);
        }
        std::sort(back.begin(), back.end());
        for (qsizetype k = 0; k < back.size(); ++k)
            out.insert(insertAt + k, {back.at(k), lineEnd});
    };
    for (const Line &line : std::as_const(lines)) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            closeSection();
            out.append(line);
            section = meaning.name;
            present.clear();
            insertAt = out.size();
            continue;
        }
        if (meaning.kind == Meaning::Kind::Key && !section.isNull()) {
            present.insert(section + '\n' + meaning.name);
            const QByteArray value = restored(restores, section, meaning.name, meaning.value);
            if (value.isNull())
                continue;
            if (value != meaning.value)
                out.append({line.text.left(line.text.indexOf('=') + 1) + value, line.end});
            else
                out.append(line);
        } else {
            out.append(line);
        }
        if (saysSomething(line.text))
            insertAt = out.size();
    }
    closeSection();
    lines = out;
}

// Takes away the headers of these sections that have no line under them.
void dropEmptySections(QList<Line> &lines, const QSet<QByteArray> &sections)
{
    if (sections.isEmpty())
        return;
    for (qsizetype i = 0; i < lines.size();) {
        const Meaning meaning = meaningOf(lines.at(i).text);
        const bool last = i + 1 == lines.size();
        if (meaning.kind == Meaning::Kind::Section && sections.contains(meaning.name) &&
            (last || meaningOf(lines.at(i + 1).text).kind == Meaning::Kind::Section)) {
            lines.removeAt(i);
            continue;
        }
        ++i;
    }
}

// The lines as text. An old last line without an end gets one once lines
// follow it.
QByteArray joinedLines(const QList<Line> &lines, bool marked, const QByteArray &lineEnd)
{
    QByteArray text = marked ? kByteOrderMark : QByteArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        text += line.text;
        text += line.end.isEmpty() && i + 1 < lines.size() ? lineEnd : line.end;
    }
    return text;
}

} // namespace

QByteArray placeKey(const QByteArray &section, const QByteArray &key, int place)
{
    return section + '\n' + key + '\n' + QByteArray::number(place);
}

CustomKeysEncoding customKeysEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf16LittleEndianMark))
        return CustomKeysEncoding::Utf16LittleEndian;
    if (bytes.startsWith(kUtf16BigEndianMark))
        return CustomKeysEncoding::Utf16BigEndian;
    return CustomKeysEncoding::EightBit;
}

CustomKeysValues customKeysValues(const QByteArray &text)
{
    CustomKeysValues values;
    QByteArray section;
    bool inSection = false;
    for (const Line &line : splitLines(bodyOf(text))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            section = meaning.name;
            inSection = true;
        } else if (meaning.kind == Meaning::Kind::Key && inSection) {
            const QByteArray where = section + '\n' + meaning.name;
            if (!values.contains(where))
                values.insert(where, meaning.value);
        }
    }
    return values;
}

QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category, const QByteArray &text)
{
    return lettersInCustomKeys(category, customKeysValues(text));
}

QList<QByteArray> lettersInCustomKeys(const HotkeyCategory &category,
                                      const CustomKeysValues &values)
{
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
            decided[box] = true;
            const QByteArray value = places.value(k).trimmed();
            if (isEnglishLetter(value))
                letters[box] = value.toUpper();
        }
    }
    return letters;
}

QByteArray withOwnKeys(const QByteArray &old, const OwnKeys &keys)
{
    const OwnLines ownSections = ownLines(keys.own);
    const OwnLines startSections = ownLines(keys.started);
    const OwnSection *startSection = nullptr;
    const bool marked = old.startsWith(kByteOrderMark);
    const QList<Line> oldLines = splitLines(bodyOf(old));
    const QByteArray lineEnd = lineEndOf(oldLines);
    QList<Line> out;
    QSet<QByteArray> seen;
    OpenSection open;
    for (const Line &line : oldLines) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            closeSection(open, out, lineEnd);
            out.append(line);
            open.own = ownSections.find(meaning.name);
            startSection = startSections.find(meaning.name);
            open.insertAt = out.size();
            if (open.own)
                seen.insert(meaning.name);
            continue;
        }
        const OwnKey *key = meaning.kind == Meaning::Kind::Key && open.own
                                ? findKey(*open.own, meaning.name)
                                : nullptr;
        if (key) {
            const QByteArray value = resolvedValue(
                meaning.value, meaningOf(open.own->header).name, *key,
                startSection ? findKey(*startSection, meaning.name) : nullptr, keys.following);
            // A line that already gives the game the program's keys stays as
            // the player wrote it; any other gets the program's line.
            if (givesSameKeys(meaning.value, value, LetterCase::Exact))
                out.append(line);
            else
                out.append({keyLiteral(*key) + value, line.end});
            open.present.insert(key->name);
        } else {
            out.append(line);
        }
        const QByteArray trimmed = line.text.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith("//") && !trimmed.startsWith(';'))
            open.insertAt = out.size();
    }
    closeSection(open, out, lineEnd);
    for (const OwnSection &section : ownSections.sections) {
        if (seen.contains(meaningOf(section.header).name))
            continue;
        out.append({section.header, lineEnd});
        for (const OwnKey &key : section.keys)
            out.append({key.line, lineEnd});
    }
    return joinedLines(out, marked, lineEnd);
}

QByteArray withRestores(const QByteArray &text, const LineRestores &restores,
                        const QSet<QByteArray> &addedSections)
{
    if (restores.isEmpty() && addedSections.isEmpty())
        return text;
    const bool marked = text.startsWith(kByteOrderMark);
    QList<Line> lines = splitLines(withoutByteOrderMark(text));
    const QByteArray lineEnd = lineEndOf(lines);
    applyRestores(lines, restores, lineEnd);
    dropEmptySections(lines, addedSections);
    return joinedLines(lines, marked, lineEnd);
}

QSet<QByteArray> customKeysSections(const QByteArray &text)
{
    QSet<QByteArray> sections;
    for (const Line &line : splitLines(bodyOf(text))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section)
            sections.insert(meaning.name);
    }
    return sections;
}

QList<KeyLineChange> ownKeysChanges(const QByteArray &old, const OwnKeys &keys)
{
    const OwnLines startSections = ownLines(keys.started);
    const OwnLines ownSections = ownLines(keys.own);
    QList<KeyLineChange> changes;
    QByteArray sectionName;
    const OwnSection *section = nullptr;
    const OwnSection *startSection = nullptr;
    for (const Line &line : splitLines(bodyOf(old))) {
        const Meaning meaning = meaningOf(line.text);
        if (meaning.kind == Meaning::Kind::Section) {
            const QByteArray trimmed = line.text.trimmed();
            const qsizetype close = trimmed.indexOf(']');
            sectionName = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            section = ownSections.find(meaning.name);
            startSection = startSections.find(meaning.name);
            continue;
        }
        if (meaning.kind != Meaning::Kind::Key || sectionName.isNull())
            continue;
        const QByteArray lowerSection = sectionName.toLower();
        const OwnKey *key = section ? findKey(*section, meaning.name) : nullptr;
        const OwnKey *startKey =
            key && startSection ? findKey(*startSection, meaning.name) : nullptr;
        QByteArray value = meaning.value.trimmed();
        if (key) {
            const QByteArray own =
                resolvedValue(meaning.value, lowerSection, *key, startKey, keys.following);
            if (!givesSameKeys(meaning.value, own, LetterCase::Exact))
                value = own;
        }
        // A line put back held what the program wrote there: no change of
        // the player's.
        const QByteArray final = restored(keys.restores, lowerSection, meaning.name, value);
        if (final != value)
            continue;
        if (!key || givesSameKeys(meaning.value, value, LetterCase::Either))
            continue;
        if (startKey && givesSameKeys(meaning.value, startKey->value, LetterCase::Either))
            continue; // this run changed it
        const QByteArray trimmed = line.text.trimmed();
        changes.append({sectionName, trimmed.left(trimmed.indexOf('=')).trimmed(),
                        meaning.value.trimmed(), value});
    }
    return changes;
}
