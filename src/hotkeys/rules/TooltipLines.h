#pragma once

#include "CustomKeysText.h"

#include <QByteArray>
#include <QList>
#include <QSet>

// The exit's tooltip step: in the game, each button's tooltip names its key
// ("暴风雪(|cffffcc00B|r)"), from the game's own data, so a button moved to
// another key would go on naming the old one. CustomKeys.txt takes tooltip
// lines too (Tip=, Untip=, Researchtip=, Revivetip=, Awakentip=), which the
// game shows instead; this step sets them under the program's sections so
// that every tooltip names the key its key line gives.
//
// - A key line whose letters differ from the Chinese game's gets each
//   tooltip line that names it, in the Chinese game's words with its letters,
//   level by level (a one-letter line names its letter in every level).
//   Where most of the file's tooltip lines that name a letter are in English,
//   new lines take the English game's words.
// - A line in the game's words, whatever letters it names (one this step
//   wrote), names the key line's letters. Once they are the game's again it
//   goes, as the game then shows the same words itself: a file the program
//   wrote is its sections again, and 撤销 gives back the player's file. One
//   that already names the game's letters stays as it is.
// - Any other line is the player's: its words stay, and a letter it names
//   changes only where it named the letter the key line held before this
//   exit (the Chinese game's when the old file had no such line). Those
//   changes are listed, so that the exit backs the file up first.
//
// Only the program's key lines count (the sections and keys of `own`, with
// their levels); every other section stays as it is. Added lines go after
// the section's last line that says something, ending as the file's first
// line does.

struct TooltipLines
{
    QByteArray text;
    // The player's own tooltip lines this step changed; the values are the
    // letters named, one per level, "B,B,B" -> "Q,Q,Q".
    QList<KeyLineChange> changes;
};

// `withKeys`: the file's new text with the program's key lines set; `old`:
// the file as it was, for the letters its key lines held before; `own`: the
// joined fragments. `kept`: the tooltip lines ("section\nkey", lower case)
// that the exit puts back as the player had them (撤销's), which this step
// never takes away, whatever words they are in.
TooltipLines withTooltips(const QByteArray &old, const QByteArray &withKeys, const QByteArray &own,
                          const QSet<QByteArray> &kept = {});

// Whether a line's key ("tip", lower case, as customKeysValues() names it)
// is one of a tooltip.
bool isTooltipKey(const QByteArray &name);
