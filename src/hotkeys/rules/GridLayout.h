#pragma once

#include "ButtonPlaces.h"
#include "CategoryLetters.h"
#include "CommandCards.h"
#include "CustomKeysText.h"
#include "HotkeyCategory.h"

#include <QByteArray>
#include <QList>

#include <functional>

// A grid layout: every button takes the key that lies at its place on the
// keyboard as it lies on the command card, the card's 4 x 3 grid under the
// left hand (top row Q W E R, middle A S D F, bottom Z X C V on a QWERTY
// keyboard). Or every button back to the Chinese game's letter, or back to
// the letters before the last such choice.

enum class GridChoice
{
    Qwerty,
    Azerty,
    Qwertz,
    GameLetters,
    Undo,
};

// The key at a place of the card's grid for a keyboard; 0 for a choice that
// is no keyboard, or a place off the grid.
char gridKey(GridChoice keyboard, int column, int row);

// Where the player presses the button a box gives its letter: the place of
// its Hotkey= line (an ability's cast card, a building's build menu, an
// item's shop), else of its Unhotkey= line, else of its Researchhotkey= line
// (a passive skill's or a learn box's learn card). Off the grid when none
// has a place.
CardPlace pressedPlace(const HotkeyCategory &category, int box, const ButtonPlaces &places);

// A box has one letter, the key of one place, and the game's data puts all
// of a box's buttons at one place: a toggle's two states, an ability of two
// forms of one unit (精灵之火 of the Druid of the Talon and of its crow
// form), a building and what it is upgraded to. Where the player's file
// moves some of them and not the others, or puts them apart, the others
// join the place of the first it moves, in the order the box is pressed by
// (see pressedPlace). Returns the moves, which `places` now holds.
QList<SetPlace> joinBoxPlaces(ButtonPlaces &places);

// What a choice changes.
struct GridPlan
{
    QList<ConfirmedLetters> changed; // the categories whose letters change: their new letters
    QList<ConfirmedLetters> before;  // the same categories' letters before
    int letters = 0;                 // boxes whose letter changes, a shared letter once
    // The places the program sets after the choice: for a keyboard's grid,
    // the buttons it moves off another's place (see unstack); none for the
    // game's letters; for Undo, those it brings back.
    QList<SetPlace> places;
};

// What a choice brings back for Undo.
struct GridUndo
{
    QList<ConfirmedLetters> letters;
    QList<SetPlace> places;
};

// The letters `now` gives each category, set as the choice says, with the
// places the player's own file gives (`players`, without any the program
// set). A keyboard's grid first puts the buttons of each box on one place
// (see joinBoxPlaces) and moves buttons that would show at one place (see
// unstack), then gives every box the key of its button's place. A box
// whose button has no place keeps its letter, unless that letter now meets
// another button on one of its cards: then it takes the first key free on
// all of them. A mirror of a shared letter follows its owner.
GridPlan planGrid(GridChoice choice, const ButtonPlaces &players,
                  const std::function<QList<QByteArray>(const HotkeyCategory &)> &now,
                  const GridUndo &undo = {});
