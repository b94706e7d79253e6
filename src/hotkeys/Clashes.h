#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

struct CardButton;
struct CommandCard;
struct HotkeyCategory;

// Buttons shown together on one command card must not share a key: the game
// runs only one of them. These answer, for the letters in effect in all four
// categories, which buttons clash and on which card. They only read: no file
// is written, and a clash never stops anything the user may do.

// The letters in effect, one per box of every category.
class LettersInEffect
{
public:
    // Every category starts at its design-time letters.
    LettersInEffect();

    void set(const HotkeyCategory &category, const QList<QByteArray> &letters);
    // The letters the program holds for a category whose editor is not
    // loaded, as the editor's next load would show them: its saved-choices
    // file, or while it has none the player's CustomKeys.txt, over its
    // design-time letters.
    void setFromStoredLetters(const HotkeyCategory &category);

    // Empty for an empty box and for a box the letters do not reach.
    QByteArray letter(const HotkeyCategory &category, int box) const;

private:
    QHash<const HotkeyCategory *, QList<QByteArray>> m_letters;
};

struct BoxRef
{
    const HotkeyCategory *category;
    int box;

    friend bool operator==(const BoxRef &a, const BoxRef &b)
    {
        return a.category == b.category && a.box == b.box;
    }
};

// The boxes that give a button its letter: those of every recipe key line
// under the button's section with the button's key, each box once. Empty for
// a button no box edits; it keeps the game's own letter.
QList<BoxRef> boxesOf(const CardButton &button);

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
    char key;
};

// For each box of the category, in box order, the clashes of the buttons
// it feeds, in card order.
QList<QList<BoxClash>> clashesByBox(const HotkeyCategory &category, const LettersInEffect &letters);
