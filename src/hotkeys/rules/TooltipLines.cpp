#include "TooltipLines.h"

#include "CustomKeysLines.h"
#include "GameTooltips.h"
#include "TooltipText.h"

#include <QHash>

#include <optional>

namespace {

// A UTF-8 file's mark, which stays at its start.
constexpr QByteArrayView kByteOrderMark("\xef\xbb\xbf");

enum class Language
{
    Chinese,
    English,
};

QByteArray wordsOf(const GameTooltip &row, Language language)
{
    return language == Language::English ? row.english : row.chinese;
}

// "tip" of "Tip=": the key's name as meaningOf() gives it.
QByteArray nameOf(const char *literal)
{
    QByteArray name(literal);
    name.chop(1);
    return name.toLower();
}

} // namespace

bool isTooltipKey(const QByteArray &name)
{
    for (const TooltipKey key : {TooltipKey::Tip, TooltipKey::Untip, TooltipKey::Researchtip,
                                 TooltipKey::Revivetip, TooltipKey::Awakentip}) {
        if (name == nameOf(tooltipLiteral(key)))
            return true;
    }
    return false;
}

namespace {

// English when most of the file's tooltip lines that name a letter are.
Language languageOf(const QList<CustomKeysLine> &lines)
{
    int english = 0;
    int other = 0;
    for (const CustomKeysLine &line : lines) {
        const LineMeaning meaning = meaningOf(line.text);
        if (meaning.kind != LineMeaning::Kind::Key || !isTooltipKey(meaning.name))
            continue;
        if (namesALetter(meaning.value))
            ++(isAsciiText(meaning.value) ? english : other);
    }
    return english > other ? Language::English : Language::Chinese;
}

// The places of each of the program's key lines, by "section\nkey".
QHash<QByteArray, int> ownPlaces(const QByteArray &own)
{
    QHash<QByteArray, int> places;
    QByteArray section;
    for (const CustomKeysLine &line : splitLines(own)) {
        const LineMeaning meaning = meaningOf(line.text);
        if (meaning.kind == LineMeaning::Kind::Section)
            section = meaning.name;
        else if (meaning.kind == LineMeaning::Kind::Key)
            places.insert(section + '\n' + meaning.name,
                          static_cast<int>(meaning.value.count(',')) + 1);
    }
    return places;
}

// The letter a key line gives each level of a tooltip of `levels` texts:
// a line of one place gives its letter to every level. A place without one
// English letter is the game's letter.
QByteArray levelLetters(const QByteArray &value, int places, qsizetype levels, char game)
{
    const QList<QByteArray> given = value.split(',');
    QByteArray letters;
    for (qsizetype k = 0; k < levels; ++k) {
        const QByteArray place = given.value(places <= 1 ? 0 : k).trimmed().toUpper();
        letters +=
            place.size() == 1 && place.at(0) >= 'A' && place.at(0) <= 'Z' ? place.at(0) : game;
    }
    return letters;
}

QByteArray joinedLetters(const QList<QByteArray> &levels)
{
    QList<QByteArray> named;
    for (const QByteArray &level : levels)
        named.append(namedLetters(level).toUpper());
    return named.join(',');
}

// One tooltip of an open section: its row and the letters it names.
struct SectionTip
{
    const GameTooltip *row;
    QByteArray before; // what the key line gave each level before this exit
    QByteArray now;    // what it gives now
    bool present = false;
};

class Step
{
public:
    Step(const QByteArray &old, const QByteArray &withKeys, const QByteArray &own,
         const QSet<QByteArray> &kept)
        : m_before(customKeysValues(old)), m_after(customKeysValues(withKeys)),
          m_places(ownPlaces(own)), m_kept(kept)
    {
    }

    TooltipLines run(const QByteArray &withKeys)
    {
        const bool marked = withKeys.startsWith(kByteOrderMark);
        const QList<CustomKeysLine> lines =
            splitLines(marked ? withKeys.mid(kByteOrderMark.size()) : withKeys);
        m_lineEnd = lineEndOf(lines);
        m_language = languageOf(lines);
        for (const CustomKeysLine &line : lines) {
            const LineMeaning meaning = meaningOf(line.text);
            if (meaning.kind == LineMeaning::Kind::Section) {
                closeSection();
                m_out.append(line);
                openSection(line.text, meaning.name);
                continue;
            }
            SectionTip *tip =
                meaning.kind == LineMeaning::Kind::Key ? findTip(meaning.name) : nullptr;
            if (!tip)
                m_out.append(line);
            else if (const std::optional<CustomKeysLine> kept = edited(line, *tip))
                m_out.append(*kept);
            else
                continue; // a line of the program's the game's letters need no more
            if (saysSomething(line.text))
                m_insertAt = m_out.size();
        }
        closeSection();

        TooltipLines result;
        result.text = marked ? kByteOrderMark.toByteArray() : QByteArray();
        for (qsizetype i = 0; i < m_out.size(); ++i) {
            const CustomKeysLine &line = m_out.at(i);
            result.text += line.text;
            result.text += line.end.isEmpty() && i + 1 < m_out.size() ? m_lineEnd : line.end;
        }
        result.changes = m_changes;
        return result;
    }

private:
    void openSection(const QByteArray &text, const QByteArray &name)
    {
        m_section = name;
        const QByteArray trimmed = text.trimmed();
        const qsizetype close = trimmed.indexOf(']');
        m_sectionName = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        m_insertAt = m_out.size();
        for (const GameTooltip &row : GameTooltips::ofSection(name)) {
            const QByteArray key = name + '\n' + nameOf(namedKeyLiteral(row.key));
            const auto places = m_places.constFind(key);
            if (places == m_places.cend())
                continue; // not a key line the program writes
            const qsizetype levels = tooltipLevels(row.chinese).size();
            m_tips.append({&row, levelLetters(m_before.value(key), *places, levels, row.letter),
                           levelLetters(m_after.value(key), *places, levels, row.letter)});
        }
    }

    // A tooltip this section lacks is added when its key line's letters are
    // not the game's, in the file's language where those words name them.
    void closeSection()
    {
        QList<CustomKeysLine> added;
        for (const SectionTip &tip : std::as_const(m_tips)) {
            const QByteArray words = wordsOf(*tip.row, m_language);
            if (tip.present || tip.now == QByteArray(tip.now.size(), tip.row->letter) ||
                !namesALetter(words))
                continue;
            added.append({tooltipLiteral(tip.row->key) + valueNaming(words, tip.now), m_lineEnd});
        }
        for (qsizetype i = 0; i < added.size(); ++i)
            m_out.insert(m_insertAt + i, added.at(i));
        m_tips.clear();
    }

    SectionTip *findTip(const QByteArray &name)
    {
        for (SectionTip &tip : m_tips) {
            if (nameOf(tooltipLiteral(tip.row->key)) == name)
                return &tip;
        }
        return nullptr;
    }

    // The line naming the key's letters now; none for a line in the game's
    // words that named others, once the key is back at the game's letters.
    std::optional<CustomKeysLine> edited(const CustomKeysLine &line, SectionTip &tip)
    {
        tip.present = true;
        const qsizetype start = line.text.indexOf('=') + 1;
        qsizetype end = line.text.size();
        while (end > start && (line.text.at(end - 1) == ' ' || line.text.at(end - 1) == '\t'))
            --end;
        const QByteArray value = line.text.mid(start, end - start);
        QByteArray changed;
        bool players = false;
        const QByteArray gameLetters(tip.now.size(), tip.row->letter);
        const bool chinese = isGameWords(value, tip.row->chinese);
        if (chinese || isGameWords(value, tip.row->english)) {
            changed = valueNaming(chinese ? tip.row->chinese : tip.row->english, tip.now);
            const bool putBack =
                m_kept.contains(m_section + '\n' + nameOf(tooltipLiteral(tip.row->key)));
            if (changed != value && tip.now == gameLetters && !putBack)
                return std::nullopt;
        } else {
            players = true;
            QList<QByteArray> levels = tooltipLevels(value);
            for (qsizetype k = 0; k < levels.size(); ++k) {
                const char before = tip.before.at(qMin(k, tip.before.size() - 1));
                const char now = tip.now.at(qMin(k, tip.now.size() - 1));
                if (before != now)
                    levels[k] = withNamedLetter(levels.at(k), before, now);
            }
            changed = levels.join(',');
        }
        if (changed == value)
            return line;
        if (players) {
            const QByteArray trimmed = line.text.trimmed();
            m_changes.append({m_sectionName, trimmed.left(trimmed.indexOf('=')).trimmed(),
                              joinedLetters(tooltipLevels(value)),
                              joinedLetters(tooltipLevels(changed))});
        }
        return CustomKeysLine{line.text.left(start) + changed + line.text.mid(end), line.end};
    }

    const CustomKeysValues m_before;
    const CustomKeysValues m_after;
    const QHash<QByteArray, int> m_places;
    const QSet<QByteArray> m_kept;
    QByteArray m_lineEnd;
    Language m_language = Language::Chinese;
    QList<CustomKeysLine> m_out;
    QList<KeyLineChange> m_changes;
    // The open section, as the file names it and in lower case.
    QByteArray m_sectionName;
    QByteArray m_section;
    QList<SectionTip> m_tips;
    qsizetype m_insertAt = 0;
};

} // namespace

TooltipLines withTooltips(const QByteArray &old, const QByteArray &withKeys, const QByteArray &own,
                          const QSet<QByteArray> &kept)
{
    return Step(old, withKeys, own, kept).run(withKeys);
}
