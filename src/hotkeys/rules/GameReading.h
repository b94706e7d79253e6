#pragma once

#include "ButtonPlaces.h"
#include "CustomKeysText.h"
#include "GridLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A CustomKeys.txt as the game reads it, card by card: where each button
// shows and which key each of its levels answers. What a player sees in the
// game, to check a written file against.

struct ReadButton
{
    const CommandCard *card;
    const CardButton *button;
    CardPlace place;
    // One key per level, upper case; 0 for a level whose value is no
    // letter. The game's own letter where the file has no line.
    QByteArray keys;
};

// Every button of every card, in card order.
QList<ReadButton> gameReading(const CustomKeysValues &file);

// What keeps the file from being the keyboard's grid, one line each: a
// button with a place that answers another key than its place's, two
// buttons that show together at one place or on one key.
QStringList gridFaults(const CustomKeysValues &file, GridChoice keyboard);
