#pragma once

#include "FileResult.h"

#include <QList>

class ScreenManager;

// Start-up, run by the main menu's load: removes temporary files left by a
// killed run, then loads the other six screens hidden, the editors first
// (heroes, commands, buildings, units, each loading its category and rewriting
// its fragment file), then help and the category menu, and finally clears
// keysChanged. Returns the file problems met on the way.
QList<FileResult> startProgram(ScreenManager &screens);

// The exit, run by the main menu's close button: writes CustomKeys.txt when a
// category was confirmed in this run, deletes the fragment files, discards
// every screen and ends the event loop. When CustomKeys.txt cannot be written
// the user may retry or quit without writing; the fragments are kept then.
// When the player's CustomKeys.txt was backed up or moved aside first, one
// message says where it went and why (naming the lines that changed), and
// says too when the written file grew past what the next run reads, and,
// for a game that reads it from the documents folder, the first time it is
// written for that game, where it went (or, without a documents folder, that
// it stayed where that game does not read it); otherwise the exit says
// nothing.
void exitProgram(ScreenManager &screens);
