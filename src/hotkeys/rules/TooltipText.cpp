#include "TooltipText.h"

namespace {

// |cffffcc00 + one letter + |r: the gold the game marks a key with.
constexpr qsizetype kGoldSize = 10; // "|cffffcc00"
constexpr qsizetype kHighlightSize = kGoldSize + 1 + 2;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char inCaseOf(char letter, char model)
{
    return model >= 'a' && model <= 'z' ? lower(letter) : upper(letter);
}

// Where a highlight starts at `i`: the gold, one letter, the colour's end.
bool isHighlightAt(const QByteArray &text, qsizetype i)
{
    if (i + kHighlightSize > text.size())
        return false;
    return text.at(i) == '|' && text.mid(i + 1, kGoldSize - 1).toLower() == "cffffcc00" &&
           isLetter(text.at(i + kGoldSize)) && text.at(i + kGoldSize + 1) == '|' &&
           lower(text.at(i + kGoldSize + 2)) == 'r';
}

QList<qsizetype> highlightsIn(const QByteArray &text)
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isHighlightAt(text, i)) {
            found.append(i);
            i += kHighlightSize - 1;
        }
    }
    return found;
}

// The bytes that end a name: colour codes, brackets, quotes and a dash with
// a space beside it.
QList<bool> nameBreaks(const QByteArray &text)
{
    QList<bool> breaks(text.size(), false);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '|') {
            const char code = i + 1 < text.size() ? lower(text.at(i + 1)) : '\0';
            const qsizetype size = code == 'c' ? kGoldSize : code == 'r' || code == 'n' ? 2 : 1;
            for (qsizetype k = i; k < i + size && k < text.size(); ++k)
                breaks[k] = true;
            i += size - 1;
        } else if (c == '(' || c == ')' || c == '[' || c == ']' || c == '"') {
            breaks[i] = true;
        } else if (c == '-') {
            breaks[i] =
                (i > 0 && text.at(i - 1) == ' ') || (i + 1 < text.size() && text.at(i + 1) == ' ');
        }
    }
    return breaks;
}

// The level without the highlight's colour codes: the letter in its text.
QByteArray plainAround(const QByteArray &level, qsizetype at)
{
    return level.left(at) + level.at(at + kGoldSize) + level.mid(at + kHighlightSize);
}

// A letter with an English letter beside it, once the highlight is taken
// away, stands inside a word.
bool standsInWord(const QByteArray &level, qsizetype at)
{
    const QByteArray plain = plainAround(level, at);
    const QList<bool> breaks = nameBreaks(plain);
    const auto letterAt = [&](qsizetype i) {
        return i >= 0 && i < plain.size() && !breaks.at(i) && isLetter(plain.at(i));
    };
    return letterAt(at - 1) || letterAt(at + 1);
}

// The words the English game puts before a name ("Learn Wind Walk",
// "Upgrade to Steel Melee Weapons"), which its letters never stand in.
constexpr const char *kLeadingVerbs[] = {"Learn ",    "Summon ",     "Revive ",     "Train ",
                                         "Research ", "Build ",      "Hire ",       "Purchase ",
                                         "Create ",   "Activate ",   "Deactivate ", "Select ",
                                         "Deselect ", "Upgrade to ", "Back to "};

// Where the name starting at `first` begins once the verbs before it are
// left out, as long as they end before the letter at `at`.
qsizetype afterLeadingVerbs(const QByteArray &plain, qsizetype first, qsizetype at)
{
    for (bool found = true; found;) {
        found = false;
        for (const char *verb : kLeadingVerbs) {
            const qsizetype size = qstrlen(verb);
            if (first + size <= at && plain.mid(first, size) == verb) {
                first += size;
                found = true;
            }
        }
    }
    return first;
}

// The level with the highlight at `at` moved into its name, or after it in
// brackets, naming `to`: `level` is ASCII and the letter stands in a word.
QByteArray movedIntoName(const QByteArray &level, qsizetype at, char to)
{
    const QByteArray gold = level.mid(at, kGoldSize);
    const QByteArray end = level.mid(at + kGoldSize + 1, 2);
    const QByteArray plain = plainAround(level, at);
    const QList<bool> breaks = nameBreaks(plain);
    qsizetype first = at;
    while (first > 0 && !breaks.at(first - 1))
        --first;
    qsizetype last = at + 1;
    while (last < plain.size() && !breaks.at(last))
        ++last;
    while (first < last && plain.at(first) == ' ')
        ++first;
    while (last > first && plain.at(last - 1) == ' ')
        --last;
    first = afterLeadingVerbs(plain, first, at);
    for (qsizetype i = first; i < last; ++i) {
        if (upper(plain.at(i)) == upper(to))
            return plain.left(i) + gold + plain.at(i) + end + plain.mid(i + 1);
    }
    return plain.left(last) + " (" + gold + upper(to) + end + ")" + plain.mid(last);
}

} // namespace

QList<QByteArray> tooltipLevels(const QByteArray &value)
{
    QList<QByteArray> levels;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '"')
            quoted = !quoted;
        else if (value.at(i) == ',' && !quoted) {
            levels.append(value.mid(start, i - start));
            start = i + 1;
        }
    }
    levels.append(value.mid(start));
    return levels;
}

QByteArray namedLetters(const QByteArray &level)
{
    QByteArray letters;
    for (const qsizetype at : highlightsIn(level))
        letters += level.at(at + kGoldSize);
    return letters;
}

bool isAsciiText(const QByteArray &text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool namesALetter(const QByteArray &value)
{
    for (const QByteArray &level : tooltipLevels(value)) {
        if (!namedLetters(level).isEmpty())
            return true;
    }
    return false;
}

QByteArray withNamedLetter(const QByteArray &level, char from, char to)
{
    QByteArray text = level;
    const QList<qsizetype> found = highlightsIn(level);
    const bool ascii = isAsciiText(level);
    // From the last: a change never moves a highlight before it.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const qsizetype at = *it;
        const char named = text.at(at + kGoldSize);
        if ((from != 0 && upper(named) != upper(from)) || upper(named) == upper(to))
            continue;
        if (ascii && standsInWord(text, at))
            text = movedIntoName(text, at, to);
        else
            text[at + kGoldSize] = inCaseOf(to, named);
    }
    return text;
}

QByteArray valueNaming(const QByteArray &value, const QByteArray &letters)
{
    if (letters.isEmpty())
        return value;
    QList<QByteArray> levels = tooltipLevels(value);
    for (qsizetype k = 0; k < levels.size(); ++k)
        levels[k] = withNamedLetter(levels.at(k), 0, letters.at(qMin(k, letters.size() - 1)));
    return levels.join(',');
}

bool isGameWords(const QByteArray &value, const QByteArray &game)
{
    const QList<QByteArray> levels = tooltipLevels(value);
    const QList<QByteArray> gameLevels = tooltipLevels(game);
    if (levels.size() != gameLevels.size())
        return false;
    QByteArray letters;
    for (qsizetype k = 0; k < levels.size(); ++k) {
        const QByteArray named = namedLetters(levels.at(k));
        const bool gameNames = !namedLetters(gameLevels.at(k)).isEmpty();
        if (gameNames != !named.isEmpty())
            return false;
        // A level that names nothing takes the letter of the one before.
        letters += named.isEmpty() ? (letters.isEmpty() ? 'A' : letters.back()) : named.at(0);
    }
    return valueNaming(game, letters) == value;
}
