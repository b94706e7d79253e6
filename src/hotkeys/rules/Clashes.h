#pragma once

#include "CustomKeysText.h"
#include "HotkeyCategory.h"

#include <QByteArray>
#include <QHash>
#include <QList>

struct CardButton;
struct CommandCard;

// Buttons shown together on one command card must not share a key: the game
// runs only one of them. These answer, for the letters in effect in every
// category of every race, which buttons clash and on which card. They only
// read: no file is written, and a clash never stops anything the user may do.

// The letters in effect, one per box of every category.
class LettersInEffect
{
public:
    // Every category starts at its design-time letters, until set.
    LettersInEffect();

    void set(const HotkeyCategory &category, const QList<QByteArray> &letters);
    // The letters of the category the player is editing: its mirrors of
    // another race's shared letters (移动 on the Human's commands) give those
    // letters too, since the player's change of them is the one in effect.
    void setEdited(const HotkeyCategory &category, const QList<QByteArray> &letters);

    // Empty for an empty box and for a box the letters do not reach.
    QByteArray letter(const HotkeyCategory &category, int box) const;

    // The player's CustomKeys.txt, where the game reads a letter from it
    // rather than from a box: a button no box edits (a shop's item) counts
    // with the letter the file gives it, and a place that keeps the
    // player's own letter (see PlayerLayout::keptPlaces) with that letter.
    void setPlayerFile(const CustomKeysValues &values, const QHash<QByteArray, QByteArray> &kept);
    // The value the file gives a place the game reads from it: a kept
    // place's, or for `noBox` the place of a line no box feeds. Null when
    // the game reads the place from a box, or the file says nothing there.
    QByteArray fromPlayerFile(const QByteArray &place, bool noBox) const;

    // The same letters in every box and the same player's file: the clashes
    // are the same too.
    bool operator==(const LettersInEffect &other) const;

private:
    QHash<const HotkeyCategory *, QList<QByteArray>> m_letters;
    CustomKeysValues m_playerValues;
    QHash<QByteArray, QByteArray> m_kept;
};

// The boxes that give a button its letter: those of every key line a
// fragment prints under the button's section with the button's key, each box
// once. Empty for a button no box edits; it keeps the game's own letter.
QList<BoxRef> boxesOf(const CardButton &button);

// How many letters the button's line holds, one per level of the button
// (Hotkey=S,S,S for an upgrade of three levels); one for a line no box feeds.
int levelsOf(const CardButton &button);

// The name the editors give a button: the label of the box that edits it,
// as the player reads it on the screen, or the game's own name for a button
// no box edits. UTF-8.
const char *nameOnScreen(const CardButton &button);

// Whether two buttons of one card never show at the same time, so that they
// may share a key.
bool shownApart(const CardButton &a, const CardButton &b);

// Two buttons of one card that get the same key.
struct Clash
{
    const CommandCard *card;
    const CardButton *first; // the earlier of the two on the card
    const CardButton *second;
    char key; // upper case for a letter
};

// Every clash on every card, in card order. Letters count whatever their
// case, since they are one key; an empty box gives its button no key.
QList<Clash> findClashes(const LettersInEffect &letters);

// A clash as one box sees it: the other button, and the card they share.
struct BoxClash
{
    const CommandCard *card;
    const CardButton *other;
    const CardButton *mine; // the button the box gives its letter on that card
    char key;
};

// For each box of the category, in box order, the clashes of the buttons
// it feeds (a mirror: those its owner's box feeds), in card order.
QList<QList<BoxClash>> clashesByBox(const HotkeyCategory &category, const LettersInEffect &letters);

// One box's clashes with one other button on one key, over every card they
// share. Buttons that one box gives its letter (an ability and its autocast
// twin) are one button here.
struct ClashGroup
{
    QByteArray other; // the other button's name on the screens, UTF-8
    char key;
    // The cards, by their names on the screens, each name once, in card order.
    QList<QByteArray> cards;
    // They clash on every card that shows both, and there are several: a
    // common command such as 防守 against 移动 on every unit.
    bool everywhere = false;
    bool buildings = false; // every card is a building's
    // Every unit card (or, with `buildings`, every building card) that shows
    // either button shows both: the clash is on all of them, not on some
    // group such as the uprooted ancients.
    bool wholeKind = false;
};

// A box's clashes grouped by the other button and key, in the order of their
// first card.
QList<ClashGroup> groupClashes(const QList<BoxClash> &clashes);
