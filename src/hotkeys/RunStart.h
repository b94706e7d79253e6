#pragma once

#include <QByteArray>
#include <QList>

struct HotkeyCategory;

// The letters each category held when this run's start-up ended. The exit
// compares them with the player's CustomKeys.txt: a key line that differs
// from them was changed by someone else since, and the file is backed up
// before that line is overwritten.
namespace RunStart {

// Called by every load of a category with the letters it loaded.
void noteLoad(const HotkeyCategory &category, const QList<QByteArray> &letters);

// The end of start-up: keysChanged is cleared and the letters each category
// was last loaded with become the ones this run started with.
void finish();

// The letters the run started with; the design-time letters for a category
// that start-up never loaded.
QList<QByteArray> letters(const HotkeyCategory &category);

} // namespace RunStart
