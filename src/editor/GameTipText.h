#pragma once

#include <QByteArray>
#include <QString>

// A tooltip value as the game shows it over a button: its first level, the
// data file's quotes gone, "%d" (a learn line's level) as the first level,
// colour codes dropped, and the key's letter marked. Rich text, for a hint.
QString shownGameTip(const QByteArray &value);
