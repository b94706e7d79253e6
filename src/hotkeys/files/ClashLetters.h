#pragma once

#include "Clashes.h"
#include "CustomKeysText.h"

#include <QByteArray>
#include <QHash>

struct HotkeyCategory;

// Where the clash marks take the letters of what is not on the screen: the
// categories' stored letters and the player's CustomKeys.txt.

// The letters the program holds for a category whose editor is not loaded,
// as the editor's next load would show them: its saved-choices file, or
// while it has none the player's CustomKeys.txt, over its design-time
// letters.
void setFromStoredLetters(LettersInEffect &letters, const HotkeyCategory &category);

// The player's CustomKeys.txt as the clash marks count it: its values and
// its kept places, read again only when the file changes.
struct PlayerFileKeys
{
    CustomKeysValues values;
    QHash<QByteArray, QByteArray> kept;
};
const PlayerFileKeys &playerFileKeys();
