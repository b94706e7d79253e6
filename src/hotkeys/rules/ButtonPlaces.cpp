/*
 * Resolves each button line to a grid place and moves buttons that overlap or have parted from
 * their twins. Lookups try the places set by the program, then the player's file, then a table
 * built once from the cards. Both movers write each move into the caller's places at once, so the
 * pairs and cards that follow are judged on the updated layout. They also record it in a second
 * ButtonPlaces, used only as an ordered list with one entry per line.
 */
#include "ButtonPlaces.h"

#include "Clashes.h"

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

// A button and those of its card that take its place in turn (an autocast
// ability's two states): they move together.
QList<const CardButton *> groupOf(const ButtonPlaces &places, const CommandCard &card,
                                  const CardButton &button)
{
    QList<const CardButton *> group{&button};
    // Read from the current places, so twins that the player's file has put apart are not grouped
    // and move separately.
    const CardPlace place = places.of(button);
    for (const CardButton &other : card.buttons) {
        if (&other != &button && shownApart(button, other) && places.of(other) == place)
            group.append(&other);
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

QList<SetPlace> unstack(ButtonPlaces &places)
{
    ButtonPlaces moved;
    for (const CommandCard *card : CommandCards::all()) {
        for (int j = 1; j < card->buttons.size; ++j) {
            const CardButton &later = card->buttons[j];
            bool onAnother = false;
            for (int i = 0; i < j && !onAnother; ++i)
                onAnother = stacked(places, card->buttons[i], later);
            if (!onAnother)
                continue;
            const QList<const CardButton *> group = groupOf(places, *card, later);
            // Free on every card that shows a button of the group.
            QList<const CommandCard *> showing;
            // A card can be listed twice when it shows several of the group; that only repeats a
            // test.
            for (const CardButton *button : group)
                showing += cardsShowing().value(lineKey(button->section, button->key));
            for (int index = 0; index < kCardColumns * kCardRows; ++index) {
                // Reading order, left to right and then down: with four columns, index 5 would be
                // column 1, row 1.
                const CardPlace place{index % kCardColumns, index / kCardColumns};
                const bool free =
                    std::none_of(showing.cbegin(), showing.cend(), [&](const CommandCard *other) {
                        return taken(places, *other, group, place);
                    });
                if (!free)
                    continue;
                for (const CardButton *button : group) {
                    const SetPlace move{button->section, button->key, place};
                    // The whole group moves together, or its two states would part. Cards already
                    // passed need no second look, as the place was free on each one showing the
                    // group.
                    places.set(move);
                    moved.set(move);
                }
                break;
            }
        }
    }
    return moved.setPlaces();
}

QList<SetPlace> rejoinTwins(ButtonPlaces &places)
{
    ButtonPlaces moved;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &a : card->buttons) {
            for (const CardButton &b : card->buttons) {
                const CardPlace data = dataPlaces().value(lineKey(a.section, a.key));
                // Each pair comes up in both orders, so either twin can be the one that follows.
                if (&a == &b || !shownApart(a, b) || !data.onGrid() ||
                    dataPlaces().value(lineKey(b.section, b.key)) != data)
                    continue;
                const CardPlace playersPlace = places.of(a);
                // Exactly one of the two must have left the data's place. With data at 0,2, a at
                // 1,1 and b at 0,2, b goes to 1,1; the reversed pair then finds neither at 0,2 and
                // is skipped. Twins that were both moved stay as they are.
                if (playersPlace == data || places.of(b) != data)
                    continue;
                const QList<BoxRef> boxes = boxesOf(a);
                const QList<BoxRef> others = boxesOf(b);
                // One shared box is enough. Buttons that no box edits have empty lists and are
                // never joined.
                const bool oneBox = std::any_of(boxes.cbegin(), boxes.cend(), [&](const BoxRef &r) {
                    return others.contains(r);
                });
                if (!oneBox)
                    continue;
                const SetPlace move{b.section, b.key, playersPlace};
                // Whether another button already holds this place is not checked here; unstack is
                // what looks for such overlaps.
                places.set(move);
                moved.set(move);
            }
        }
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
