#pragma once

#include "CustomKeysText.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

struct HotkeyCategory;

// A player's own layout in CustomKeys.txt: one button's lines may carry
// letters of their own (a hero's learn line Q, its cast line Z). A box shows
// the letter of its shown line, the first of its lines the file holds; its
// other lines only follow it (see OwnKeys).
namespace PlayerLayout {

// The places (by placeKey) of the categories' printed key lines that only
// follow their box: every place of a box's lines but those of its shown line.
// None in a category a grid choice laid out in this run (or, for a plan of
// the exit, one `laidOut` says is).
QSet<QByteArray> followingPlaces(const QList<const HotkeyCategory *> &categories,
                                 const CustomKeysValues &values);
QSet<QByteArray> followingPlaces(const QList<const HotkeyCategory *> &categories,
                                 const CustomKeysValues &values,
                                 const std::function<bool(const HotkeyCategory &)> &laidOut);

// The places whose letter the game reads from the player's file whatever
// the boxes hold: places that only follow their box and hold something else
// than the letter the box showed at the start of the run. By placeKey, the
// value as the file writes it.
QHash<QByteArray, QByteArray> keptPlaces(const CustomKeysValues &values);

} // namespace PlayerLayout
