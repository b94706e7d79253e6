#include "ButtonPlaces.h"

#include "Clashes.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// "[CmdMove]" to "cmdmove", as the player's file is looked up.
QByteArray sectionName(const char *literal)
{
    const QByteArray name(literal);
    return name.mid(1, name.indexOf(']') - 1).trimmed().toLower();
}

// The section's closing bracket parts the two halves, as in "[ngsp]Hotkey=". Every table in this
// file is keyed this way; the function of the same name in Clashes.cpp puts a space between them,
// so keys can't be exchanged.
QByteArray lineKey(const char *section, const char *key)
{
    return QByteArray(section) + key;
}

// The data's place of every button line of the cards: one lookup.
const QHash<QByteArray, CardPlace> &dataPlaces()
{
    static const QHash<QByteArray, CardPlace> places = [] {
        QHash<QByteArray, CardPlace> found;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &button : card->buttons) {
                const CardPlace place{button.column, button.row};
                const QByteArray where = lineKey(button.section, button.key);
                // The first card with a place on the grid decides. A line without one stays out of
                // the table, so looking it up gives a CardPlace that is off the grid.
                if (place.onGrid() && !found.contains(where))
                    found.insert(where, place);
            }
        }
        return found;
    }();
    return places;
}

// The cards that show each button line, in card order.
const QHash<QByteArray, QList<const CommandCard *>> &cardsShowing()
{
    static const QHash<QByteArray, QList<const CommandCard *>> cards = [] {
        QHash<QByteArray, QList<const CommandCard *>> found;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &button : card->buttons) {
                QList<const CommandCard *> &showing = found[lineKey(button.section, button.key)];
                if (!showing.contains(card))
                    showing.append(card);
            }
        }
        return found;
    }();
    return cards;
}

// A hero's learn card (every button a Researchhotkey= line) and a worker's
// build menu (the card after the worker's own, which opens it with a
// [CmdBuild...] button) show a cancel button at the bottom right, which has
// no letter and so is not among the cards' buttons.
bool showsCancel(const CommandCard &card)
{
    // Stays true only while every button is a Researchhotkey= line, so one other key is enough to
    // rule a learn card out.
    bool learn = true;
    for (const CardButton &button : card.buttons)
        learn = learn && std::strcmp(button.key, "Researchhotkey=") == 0;
    if (learn)
        return true;
    const std::vector<const CommandCard *> &all = CommandCards::all();
    for (std::size_t i = 1; i < all.size(); ++i) {
        // A build menu is known by its position alone: the card directly before it must have the
        // same owner. Reordering the cards would break this test.
        if (all[i] != &card || std::strcmp(all[i - 1]->owner, card.owner) != 0)
            continue;
        for (const CardButton &button : all[i - 1]->buttons) {
            if (std::strncmp(button.section, "[CmdBuild", 9) == 0)
                return true;
        }
    }
    return false;
}

const CardPlace kCancelPlace{kCardColumns - 1, kCardRows - 1};

bool sameLine(const CardButton &a, const CardButton &b)
{
    return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.key, b.key) == 0;
}

QByteArray boxName(const BoxRef &ref)
{
    return QByteArray(ref.category->id) + ':' + QByteArray::number(ref.box);
}

// The buttons each box gives its letter, each line once, by boxName().
const QHash<QByteArray, QList<const CardButton *>> &boxButtons()
{
    static const QHash<QByteArray, QList<const CardButton *>> buttons = [] {
        QHash<QByteArray, QList<const CardButton *>> found;
        QSet<QByteArray> seen;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &button : card->buttons) {
                if (seen.contains(lineKey(button.section, button.key)))
                    continue;
                seen.insert(lineKey(button.section, button.key));
                for (const BoxRef &ref : boxesOf(button))
                    found[boxName(ref)].append(&button);
            }
        }
        return found;
    }();
    return buttons;
}

// A button and those at its place that go with it: the buttons of its card
// that take its place in turn (an autocast ability's two states), and those
// of its box on other cards (a burrowed unit's), which keep one place since
// the box has one letter. They move together.
QList<const CardButton *> groupOf(const ButtonPlaces &places, const CommandCard &card,
                                  const CardButton &button)
{
    QList<const CardButton *> group{&button};
    const CardPlace place = places.of(button);
    const auto add = [&](const CardButton &other) {
        const bool in = std::any_of(group.cbegin(), group.cend(),
                                    [&other](const CardButton *b) { return sameLine(*b, other); });
        if (!in && places.of(other) == place)
            group.append(&other);
    };
    for (const CardButton &other : card.buttons) {
        if (&other != &button && shownApart(button, other))
            add(other);
    }
    for (const BoxRef &ref : boxesOf(button)) {
        for (const CardButton *mate : boxButtons().value(boxName(ref)))
            add(*mate);
    }
    return group;
}

// Whether a button outside the group shows at the place on the card.
bool taken(const ButtonPlaces &places, const CommandCard &card,
           const QList<const CardButton *> &group, const CardPlace &place)
{
    if (place == kCancelPlace && showsCancel(card))
        return true;
    for (const CardButton &button : card.buttons) {
        // Compared by line, not by address: the group's pointers come from one card, while the
        // card tested may be another that holds its own CardButton for the same line.
        const bool inGroup =
            std::any_of(group.cbegin(), group.cend(),
                        [&button](const CardButton *b) { return sameLine(*b, button); });
        if (!inGroup && places.of(button) == place)
            return true;
    }
    return false;
}

} // namespace

QByteArray placeKeyOf(const char *key)
{
    if (std::strcmp(key, "Unhotkey=") == 0)
        return "Unbuttonpos";
    if (std::strcmp(key, "Researchhotkey=") == 0)
        return "Researchbuttonpos";
    return "Buttonpos";
}

CardPlace parsePlace(const QByteArray &value)
{
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 2)
        return {};
    bool columnOk = false;
    bool rowOk = false;
    const CardPlace place{parts.at(0).trimmed().toInt(&columnOk),
                          parts.at(1).trimmed().toInt(&rowOk)};
    // Both flags are needed because a failed toInt gives 0: "x,1" would otherwise pass as column
    // 0, row 1.
    return columnOk && rowOk && place.onGrid() ? place : CardPlace{};
}

QByteArray placeText(const CardPlace &place)
{
    return QByteArray::number(place.column) + ',' + QByteArray::number(place.row);
}

ButtonPlaces::ButtonPlaces(const CustomKeysValues &player, const QList<SetPlace> &set)
    : m_player(player)
{
    for (const SetPlace &place : set)
        this->set(place);
}

CardPlace ButtonPlaces::of(const char *section, const char *key) const
{
    const auto set = m_set.constFind(lineKey(section, key));
    if (set != m_set.cend())
        return *set;
    // For "[ngsp]" and "Hotkey=" the lookup is "ngsp\nbuttonpos", in lower case.
    const auto moved = m_player.constFind(sectionName(section) + '\n' + placeKeyOf(key).toLower());
    if (moved != m_player.cend()) {
        const CardPlace place = parsePlace(*moved);
        // A value that can't be read or lies off the grid counts as absent, and the data's place
        // applies.
        if (place.onGrid())
            return place;
    }
    return dataPlaces().value(lineKey(section, key));
}

void ButtonPlaces::set(const SetPlace &place)
{
    const QByteArray where = lineKey(place.section, place.key);
    // A line set again keeps its first position in the order and takes the new place, so the list
    // and the hash agree.
    if (m_set.contains(where)) {
        for (SetPlace &earlier : m_setOrder) {
            if (lineKey(earlier.section, earlier.key) == where)
                earlier.place = place.place;
        }
    } else {
        m_setOrder.append(place);
    }
    m_set.insert(where, place.place);
}

bool stacked(const ButtonPlaces &places, const CardButton &a, const CardButton &b)
{
    const CardPlace place = places.of(a);
    // Two buttons without a place compare equal, so the grid check keeps them from counting as
    // stacked.
    return place.onGrid() && place == places.of(b) && !shownApart(a, b);
}

namespace {

// Where a button and those that go with it would stand best: the first
// place, in reading order, free on every card that shows one of them, else
// the one taken on the fewest. `taken` says on how many it stands there.
struct Move
{
    QList<const CardButton *> group;
    CardPlace place;
    qsizetype taken = 0;
};

Move bestMove(const ButtonPlaces &places, const CommandCard &card, const CardButton &button)
{
    Move move{groupOf(places, card, button), places.of(button), 0};
    QList<const CommandCard *> showing;
    for (const CardButton *b : std::as_const(move.group))
        showing += cardsShowing().value(lineKey(b->section, b->key));
    const auto takenOn = [&](const CardPlace &place) {
        return std::count_if(showing.cbegin(), showing.cend(), [&](const CommandCard *other) {
            return taken(places, *other, move.group, place);
        });
    };
    move.taken = takenOn(move.place);
    for (int index = 0; index < kCardColumns * kCardRows && move.taken > 0; ++index) {
        const CardPlace place{index % kCardColumns, index / kCardColumns};
        const qsizetype count = takenOn(place);
        if (count < move.taken) {
            move.place = place;
            move.taken = count;
        }
    }
    return move;
}

// One pass over the cards: each button on the place of an earlier one of
// its card moves, as unstack() says; where it cannot get free there and the
// earlier one can stand better, that one moves instead. Whether any moved.
bool unstackPass(ButtonPlaces &places, ButtonPlaces &moved)
{
    bool any = false;
    for (const CommandCard *card : CommandCards::all()) {
        for (int j = 1; j < card->buttons.size; ++j) {
            const CardButton &later = card->buttons[j];
            const CardButton *earlier = nullptr;
            for (int i = 0; i < j && !earlier; ++i) {
                if (stacked(places, card->buttons[i], later))
                    earlier = &card->buttons[i];
            }
            if (!earlier)
                continue;
            const CardPlace now = places.of(later);
            Move move = bestMove(places, *card, later);
            if (move.taken > 0) {
                const Move instead = bestMove(places, *card, *earlier);
                if (instead.place != now && instead.taken < move.taken)
                    move = instead;
            }
            if (move.place == now)
                continue;
            for (const CardButton *button : std::as_const(move.group)) {
                const SetPlace set{button->section, button->key, move.place};
                places.set(set);
                moved.set(set);
            }
            any = true;
        }
    }
    return any;
}

} // namespace

QList<SetPlace> unstack(ButtonPlaces &places)
{
    ButtonPlaces moved;
    // A button moved onto a place taken on some card stacks there, maybe on
    // a card the pass has left behind: another pass moves it on.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (!unstackPass(places, moved))
            break;
    }
    return moved.setPlaces();
}

const CardButton *cardButton(const QByteArray &section, const QByteArray &key)
{
    static const QHash<QByteArray, const CardButton *> buttons = [] {
        QHash<QByteArray, const CardButton *> found;
        for (const CommandCard *card : CommandCards::all()) {
            for (const CardButton &button : card->buttons) {
                const QByteArray where = lineKey(button.section, button.key);
                // Keeps the first card's button. The table holds addresses into the cards, so
                // those must stay in place while the program runs.
                if (!found.contains(where))
                    found.insert(where, &button);
            }
        }
        return found;
    }();
    return buttons.value(section + key);
}
