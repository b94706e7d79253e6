#include "Clashes.h"

#include "CategoryLetters.h"
#include "CommandCards.h"
#include "SharedSections.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

// "[CmdMove] Hotkey=": a key line as the recipes and the cards name it.
QByteArray lineKey(const char *section, const char *key)
{
    return QByteArray(section) + ' ' + key;
}

// Calls visit(category, section, line) for every key line a fragment prints:
// a mirror's line is its owner's, which is printed instead.
template <typename Visit> void forEachPrintedLine(Visit visit)
{
    for (const HotkeyCategory *category : Categories::all()) {
        const char *section = nullptr;
        for (int i = 0; i < category->lineRecipe.size; ++i) {
            const RecipeLine &line = category->lineRecipe[i];
            if (line.kind == RecipeLine::Kind::Section)
                section = line.literal;
            else if (section && SharedSections::prints(*category, i))
                visit(*category, section, line);
        }
    }
}

// The boxes of every key line the fragments print, by line: one pass over
// every recipe, so that a card's button is then one lookup.
QHash<QByteArray, QList<BoxRef>> boxesByLine()
{
    QHash<QByteArray, QList<BoxRef>> found;
    forEachPrintedLine(
        [&found](const HotkeyCategory &category, const char *section, const RecipeLine &line) {
            QList<BoxRef> &boxes = found[lineKey(section, line.literal)];
            for (int k = 0; k < line.boxCount; ++k) {
                const BoxRef ref{&category, line.boxes[static_cast<std::size_t>(k)]};
                if (!boxes.contains(ref))
                    boxes.append(ref);
            }
        });
    return found;
}

// The key a letter presses: letters in either case are one key.
char keyOf(const QByteArray &letter)
{
    if (letter.isEmpty())
        return 0;
    const char c = letter.at(0);
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// "[CmdMove]" and "Hotkey=" as the game compares them: "cmdmove", "hotkey".
QByteArray sectionName(const char *literal)
{
    const QByteArray name(literal);
    return name.mid(1, name.indexOf(']') - 1).trimmed().toLower();
}

QByteArray keyName(const char *literal)
{
    const QByteArray name(literal);
    return name.left(name.indexOf('=')).trimmed().toLower();
}

// The box that gives each place of the button's line its letter, place by
// place, as the line's printer (its section's owner) prints it.
QList<BoxRef> placesOf(const CardButton &button)
{
    static const QHash<QByteArray, QList<BoxRef>> places = [] {
        QHash<QByteArray, QList<BoxRef>> found;
        forEachPrintedLine(
            [&found](const HotkeyCategory &category, const char *section, const RecipeLine &line) {
                const QByteArray where = lineKey(section, line.literal);
                if (found.contains(where))
                    return;
                QList<BoxRef> &boxes = found[where];
                for (int k = 0; k < line.boxCount; ++k)
                    boxes.append({&category, line.boxes[static_cast<std::size_t>(k)]});
            });
        return found;
    }();
    return places.value(lineKey(button.section, button.key));
}

// The keys a button can show, one per place of its line at most.
using Keys = QVarLengthArray<char, 4>;

void addKey(Keys &keys, char key)
{
    if (key != 0 && !keys.contains(key))
        keys.append(key);
}

// What a button's keys are read from, fixed by the cards and the recipes:
// the box of each place of its line, and the names of those places in the
// player's file (the first place's alone for a button no box edits). Made
// once per button, as the commands' marks look at hundreds of buttons.
struct ButtonLine
{
    QList<BoxRef> places;
    QList<QByteArray> placeKeys;
};

const ButtonLine &lineOf(const CardButton &button)
{
    // A node map: a line handed out stays where it is as others are added.
    static std::unordered_map<const CardButton *, ButtonLine> lines;
    const auto found = lines.find(&button);
    if (found != lines.end())
        return found->second;
    ButtonLine line;
    line.places = placesOf(button);
    const QByteArray section = sectionName(button.section);
    const QByteArray key = keyName(button.key);
    const qsizetype count = std::max<qsizetype>(1, line.places.size());
    for (qsizetype k = 0; k < count; ++k)
        line.placeKeys.append(placeKey(section, key, static_cast<int>(k)));
    return lines.emplace(&button, std::move(line)).first->second;
}

// The keys a button can show, as the game reads them: one per place of its
// line (an upgrade's levels may differ), each from the box that feeds it or
// from the player's file where the player's letter stays; for a button no
// box edits, the file's letter or else the game's own.
Keys keysOf(const CardButton &button, const LettersInEffect &letters)
{
    const ButtonLine &line = lineOf(button);
    Keys keys;
    if (line.places.isEmpty()) {
        const QByteArray value = letters.fromPlayerFile(line.placeKeys.first(), true);
        addKey(keys, value.isNull() ? button.defaultLetter
                                    : keyOf(value.size() == 1 ? value : QByteArray()));
        return keys;
    }
    for (qsizetype k = 0; k < line.places.size(); ++k) {
        const QByteArray kept = letters.fromPlayerFile(line.placeKeys.at(k), false);
        const BoxRef &ref = line.places.at(k);
        addKey(keys, keyOf(kept.isNull() ? letters.letter(*ref.category, ref.box)
                                         : (kept.size() == 1 ? kept : QByteArray())));
    }
    return keys;
}

// Whether `with` ("[otbk]" or "[Ahar] Unhotkey=") names the button: a bare
// section names every key of it.
bool names(const char *with, const CardButton &button)
{
    if (!with)
        return false;
    const std::size_t length = std::strlen(button.section);
    if (std::strncmp(with, button.section, length) != 0)
        return false;
    const char *rest = with + length;
    return *rest == '\0' || (*rest == ' ' && std::strcmp(rest + 1, button.key) == 0);
}

bool sameButton(const CardButton &a, const CardButton &b)
{
    return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.key, b.key) == 0;
}

const CardButton *find(const CommandCard &card, const CardButton &button)
{
    for (const CardButton &b : card.buttons) {
        if (sameButton(b, button))
            return &b;
    }
    return nullptr;
}

} // namespace

LettersInEffect::LettersInEffect() = default;

void LettersInEffect::set(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    m_letters.insert(&category, letters);
}

void LettersInEffect::setEdited(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    set(category, letters);
    for (const int box : SharedSections::mirrors(category)) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        auto owner = m_letters.find(source.category);
        if (owner == m_letters.end())
            owner = m_letters.insert(source.category, PlainLetters(*source.category).all());
        if (source.box < owner->size())
            (*owner)[source.box] = letters.value(box);
    }
}

QByteArray LettersInEffect::letter(const HotkeyCategory &category, int box) const
{
    const auto found = m_letters.constFind(&category);
    if (found != m_letters.cend())
        return found->value(box);
    // Not set: the design-time letter.
    if (box < 0 || box >= category.boxCount)
        return {};
    return QByteArray(1, category.defaultLetter(box));
}

void LettersInEffect::setPlayerFile(const CustomKeysValues &values,
                                    const QHash<QByteArray, QByteArray> &kept)
{
    m_playerValues = values;
    m_kept = kept;
}

bool LettersInEffect::operator==(const LettersInEffect &other) const
{
    return m_letters == other.m_letters && m_playerValues == other.m_playerValues &&
           m_kept == other.m_kept;
}

QByteArray LettersInEffect::fromPlayerFile(const QByteArray &place, bool noBox) const
{
    if (!noBox)
        return m_kept.value(place);
    if (m_playerValues.isEmpty())
        return {};
    // "section\nkey\n0": the line is "section\nkey", its first place the key.
    const QByteArray line = place.left(place.lastIndexOf('\n'));
    const auto found = m_playerValues.constFind(line);
    if (found == m_playerValues.cend())
        return {};
    const QByteArray value = found->split(',').value(0).trimmed();
    return value.isNull() ? QByteArray("") : value;
}

QList<BoxRef> boxesOf(const CardButton &button)
{
    // The cards and recipes are fixed, so each button is looked up once.
    static const QHash<const CardButton *, QList<BoxRef>> boxes = [] {
        const QHash<QByteArray, QList<BoxRef>> byLine = boxesByLine();
        QHash<const CardButton *, QList<BoxRef>> found;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &b : card->buttons)
                found.insert(&b, byLine.value(lineKey(b.section, b.key)));
        }
        return found;
    }();
    const auto it = boxes.constFind(&button);
    return it != boxes.cend() ? *it : boxesByLine().value(lineKey(button.section, button.key));
}

int levelsOf(const CardButton &button)
{
    return std::max<int>(1, static_cast<int>(placesOf(button).size()));
}

const char *nameOnScreen(const CardButton &button)
{
    const QList<BoxRef> boxes = boxesOf(button);
    if (boxes.isEmpty())
        return button.name;
    const BoxRef &first = boxes.first();
    return first.category->entries[first.box].label;
}

bool shownApart(const CardButton &a, const CardButton &b)
{
    return names(a.neverWith, b) || names(b.neverWith, a);
}

namespace {

void findClashesOn(const CommandCard &card, const LettersInEffect &letters, QList<Clash> &clashes)
{
    QVarLengthArray<Keys, 24> keys;
    keys.reserve(card.buttons.size);
    for (const CardButton &button : card.buttons)
        keys.append(keysOf(button, letters));
    for (int i = 0; i < card.buttons.size; ++i) {
        for (int j = i + 1; j < card.buttons.size; ++j) {
            if (shownApart(card.buttons[i], card.buttons[j]))
                continue;
            for (const char key : std::as_const(keys[i])) {
                if (keys[j].contains(key)) {
                    clashes.append({&card, &card.buttons[i], &card.buttons[j], key});
                    break;
                }
            }
        }
    }
}

// The cards on which a box of the category (or, for a mirror, its owner's
// box) gives a button its letter: the only ones its boxes can clash on.
const QList<const CommandCard *> &cardsOf(const HotkeyCategory &category)
{
    static QHash<const HotkeyCategory *, QList<const CommandCard *>> found;
    auto it = found.find(&category);
    if (it != found.end())
        return *it;
    QList<BoxRef> sources;
    for (int box = 0; box < category.boxCount; ++box)
        sources.append(SharedSections::sourceOf(category, box));
    QList<const CommandCard *> cards;
    for (const CommandCard *card : CommandCards::all()) {
        bool fed = false;
        for (const CardButton &button : card->buttons) {
            for (const BoxRef &ref : boxesOf(button))
                fed = fed || sources.contains(ref);
        }
        if (fed)
            cards.append(card);
    }
    return *found.insert(&category, cards);
}

} // namespace

QList<Clash> findClashes(const LettersInEffect &letters)
{
    QList<Clash> clashes;
    for (const CommandCard *card : CommandCards::all())
        findClashesOn(*card, letters, clashes);
    return clashes;
}

QList<QList<BoxClash>> clashesByBox(const HotkeyCategory &category, const LettersInEffect &letters)
{
    // The boxes of this category that show each source's letter: a box
    // itself, or a mirror of another category's box.
    QHash<QPair<const HotkeyCategory *, int>, QList<int>> shownIn;
    for (int box = 0; box < category.boxCount; ++box) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        shownIn[{source.category, source.box}].append(box);
    }
    QList<QList<BoxClash>> byBox(category.boxCount);
    const auto note = [&](const CardButton &button, const BoxClash &clash) {
        for (const BoxRef &ref : boxesOf(button)) {
            const auto boxes = shownIn.constFind({ref.category, ref.box});
            if (boxes == shownIn.cend())
                continue;
            for (const int box : *boxes)
                byBox[box].append(clash);
        }
    };
    // Only the cards the category's boxes reach can hold a clash of theirs.
    QList<Clash> clashes;
    for (const CommandCard *card : cardsOf(category))
        findClashesOn(*card, letters, clashes);
    for (const Clash &clash : std::as_const(clashes)) {
        note(*clash.first, {clash.card, clash.second, clash.first, clash.key});
        note(*clash.second, {clash.card, clash.first, clash.second, clash.key});
    }
    return byBox;
}

QList<ClashGroup> groupClashes(const QList<BoxClash> &clashes)
{
    QList<ClashGroup> groups;
    // Per group: the cards it clashes on, and a clash of it to tell which
    // two buttons it is about.
    QList<QList<const CommandCard *>> cardsOf;
    QList<BoxClash> samples;
    // A group is one thing on the screens: the box that gives the other
    // button its letter (an ability and its autocast twin are one box), or
    // for a button no box edits, its section and key.
    QList<QByteArray> identities;
    for (const BoxClash &clash : clashes) {
        const QByteArray other = nameOnScreen(*clash.other);
        const QList<BoxRef> boxes = boxesOf(*clash.other);
        const QByteArray identity = boxes.isEmpty()
                                        ? QByteArray(clash.other->section) + clash.other->key
                                        : QByteArray(boxes.first().category->id) + ':' +
                                              QByteArray::number(boxes.first().box);
        qsizetype index = 0;
        while (index < groups.size() &&
               (identities.at(index) != identity || groups.at(index).key != clash.key))
            ++index;
        if (index == groups.size()) {
            identities.append(identity);
            groups.append({other, clash.key, {}, false, true});
            cardsOf.append(QList<const CommandCard *>());
            samples.append(clash);
        }
        ClashGroup &group = groups[index];
        if (!group.cards.contains(QByteArray(clash.card->label)))
            group.cards.append(clash.card->label);
        if (!cardsOf[index].contains(clash.card))
            cardsOf[index].append(clash.card);
        group.buildings = group.buildings && clash.card->building;
    }
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // Everywhere: no card shows both buttons without the clash.
        const BoxClash &sample = samples.at(i);
        bool everywhere = cardsOf.at(i).size() > 1;
        for (const CommandCard *card : CommandCards::all()) {
            if (!everywhere)
                break;
            const CardButton *mine = find(*card, *sample.mine);
            const CardButton *other = find(*card, *sample.other);
            if (mine && other && !shownApart(*mine, *other) && !cardsOf.at(i).contains(card))
                everywhere = false;
        }
        groups[i].everywhere = everywhere;
        bool wholeKind = everywhere;
        for (const CommandCard *card : CommandCards::all()) {
            if (!wholeKind)
                break;
            if (card->building != groups[i].buildings)
                continue;
            const bool mine = find(*card, *sample.mine);
            const bool other = find(*card, *sample.other);
            if ((mine || other) && !cardsOf.at(i).contains(card))
                wholeKind = false;
        }
        groups[i].wholeKind = wholeKind;
    }
    return groups;
}
