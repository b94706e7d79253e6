#pragma once

#include "CommandCards.h"
#include "CustomKeysText.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Where the game shows each button on its card. A button's line has one
// place on every card that shows it: the one CustomKeys.txt gives it
// (Buttonpos= for a Hotkey= line, Unbuttonpos= for Unhotkey=,
// Researchbuttonpos= for Researchhotkey=, "column,row"), else the game's
// data's. The program itself sets a place there only to keep a box's
// buttons on one place (see joinBoxPlaces) and to move a button off
// another's (see unstack).

// A place on the card's grid, or none.
struct CardPlace
{
    int column = kNoPlace;
    int row = kNoPlace;

    bool onGrid() const
    {
        return column >= 0 && column < kCardColumns && row >= 0 && row < kCardRows;
    }
    friend bool operator==(const CardPlace &a, const CardPlace &b)
    {
        return a.column == b.column && a.row == b.row;
    }
    friend bool operator!=(const CardPlace &a, const CardPlace &b) { return !(a == b); }
};

// "Buttonpos" for "Hotkey=", "Unbuttonpos" for "Unhotkey=",
// "Researchbuttonpos" for "Researchhotkey=": the key of the line that places
// a key line's button, as the game's files write it.
QByteArray placeKeyOf(const char *key);

// "column,row" as CustomKeys.txt writes it; off the grid for anything else.
CardPlace parsePlace(const QByteArray &value);
QByteArray placeText(const CardPlace &place);

// A place the program sets for a button's line.
struct SetPlace
{
    const char *section; // "[ngsp]", as the cards name it
    const char *key;     // "Hotkey=", "Unhotkey=" or "Researchhotkey="
    CardPlace place;
};

class ButtonPlaces
{
public:
    // The places the player's file gives, over the game's data's, and over
    // both the places the program sets.
    explicit ButtonPlaces(const CustomKeysValues &player = {}, const QList<SetPlace> &set = {});

    CardPlace of(const char *section, const char *key) const;
    CardPlace of(const CardButton &button) const { return of(button.section, button.key); }

    void set(const SetPlace &place);
    // The places set, in the order they were set.
    const QList<SetPlace> &setPlaces() const { return m_setOrder; }

private:
    CustomKeysValues m_player;
    QHash<QByteArray, CardPlace> m_set;
    QList<SetPlace> m_setOrder;
};

// Two buttons that show together on a card at one place: the game shows one
// of them elsewhere, at a place that may answer no key of the layout. For
// each such pair the button later on the card (the game fills a card in
// that order, so a place taken is the earlier button's: a building's own
// buttons come before what it trains or sells) moves to the first place, in
// reading order, that is free on every card showing it. A card that shows a
// cancel button at the bottom right (a learn card, a build menu) keeps that
// place for it. Where no place is free on all of them (a player's layout
// that fills every hero's card differently), it goes to the place taken on
// the fewest, if that is fewer than where it stands: the buttons there move
// on in turn, as the later ones of their cards. Returns the moves, which
// `places` now holds.
QList<SetPlace> unstack(ButtonPlaces &places);

// Whether the two buttons of a card show together at one place.
bool stacked(const ButtonPlaces &places, const CardButton &a, const CardButton &b);

// A button of the cards by its line ("[ngsp]", "Hotkey="), the first card's
// that shows it; nullptr for a line no card shows.
const CardButton *cardButton(const QByteArray &section, const QByteArray &key);
