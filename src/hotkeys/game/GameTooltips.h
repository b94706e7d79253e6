#pragma once

#include "HotkeyCategory.h"

#include <QByteArrayView>

// The game's own tooltips that name a button's key, copied from the game's
// data: the Chinese client's (1.24.4) and the English client's (1.27.1), for
// every key line of the command cards whose tooltip names its letter in
// either. The game shows a tooltip line of CustomKeys.txt instead of its own.
//
// A value is as the game's data file writes it: one text per level of the
// button, separated by commas, quoted where a text holds a comma. The letter
// stands between |cffffcc00 and |r.

// The tooltip lines of a section, each shown with one key line.
enum class TooltipKey
{
    Tip,         // with Hotkey=
    Untip,       // with Unhotkey=: the button of a toggle's second state
    Researchtip, // with Researchhotkey=: a hero's learn line
    Revivetip,   // with a hero's Hotkey=, at the altar
    Awakentip,   // with a hero's Hotkey=, at the altar, for a hero of the tavern
};

constexpr const char *tooltipLiteral(TooltipKey key)
{
    switch (key) {
    case TooltipKey::Tip:
        return "Tip=";
    case TooltipKey::Untip:
        return "Untip=";
    case TooltipKey::Researchtip:
        return "Researchtip=";
    case TooltipKey::Revivetip:
        return "Revivetip=";
    case TooltipKey::Awakentip:
        return "Awakentip=";
    }
    return "";
}

// The key line whose letters a tooltip names, as the recipes print it.
constexpr const char *namedKeyLiteral(TooltipKey key)
{
    switch (key) {
    case TooltipKey::Untip:
        return "Unhotkey=";
    case TooltipKey::Researchtip:
        return "Researchhotkey=";
    case TooltipKey::Tip:
    case TooltipKey::Revivetip:
    case TooltipKey::Awakentip:
        return "Hotkey=";
    }
    return "";
}

struct GameTooltip
{
    const char *section; // "[AHbz]", as the cards print it
    TooltipKey key;
    char letter;         // the Chinese game's letter of its key line, every level
    const char *chinese; // the Chinese client's value; may name no letter
    const char *english; // the English client's; may name no letter
};

// Compares section names as the game does, in any case; a name ends at its
// closing bracket.
constexpr int compareSections(const char *a, const char *b)
{
    const auto end = [](char c) { return c == ']' || c == '\0'; };
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (*a == '[')
        ++a;
    if (*b == '[')
        ++b;
    for (;; ++a, ++b) {
        if (end(*a) || end(*b))
            return end(*a) && end(*b) ? 0 : end(*a) ? -1 : 1;
        if (lower(*a) != lower(*b))
            return lower(*a) < lower(*b) ? -1 : 1;
    }
}

// The rows are sorted by section, then by key, each pair once, so that a
// section's rows are found by a binary search and stand together.
template <std::size_t N> constexpr bool sortedBySection(const std::array<GameTooltip, N> &rows)
{
    for (std::size_t i = 1; i < N; ++i) {
        const int order = compareSections(rows[i - 1].section, rows[i].section);
        if (order > 0 || (order == 0 && rows[i - 1].key >= rows[i].key))
            return false;
    }
    return true;
}

namespace GameTooltips {

Table<GameTooltip> all();

// The rows of one section, named as a file writes it (with or without its
// brackets, in any case); empty when it has none.
Table<GameTooltip> ofSection(QByteArrayView section);

} // namespace GameTooltips
