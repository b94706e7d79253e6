/*
 * Finds a section's tooltip rows by binary search, then walks on while the section stays the same.
 * Both steps use compareSection(), which has to order names as sortedBySection() does, or the
 * search could miss rows.
 */
#include "GameTooltips.h"

#include <algorithm>

namespace {

constexpr char lowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// compareSections() for a name that need not end in a zero byte.
int compareSection(const char *row, QByteArrayView name)
{
    if (name.startsWith('['))
        name = name.sliced(1);
    const qsizetype close = name.indexOf(']');
    if (close >= 0)
        name = name.first(close);
    const qsizetype size = name.size();
    qsizetype i = 0;
    for (const char *c = *row == '[' ? row + 1 : row; *c != ']' && *c != '\0'; ++c, ++i) {
        // The name ran out first, so the row sorts after it: "[AHbz]" against "AHb" stops at i = 3
        // with "z" left.
        if (i == size)
            return 1;
        const char a = lowerCase(*c);
        const char b = lowerCase(name.at(i));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return i == size ? 0 : -1;
}

} // namespace

Table<GameTooltip> GameTooltips::ofSection(QByteArrayView section)
{
    const Table<GameTooltip> rows = all();
    const GameTooltip *first = std::lower_bound(rows.begin(), rows.end(), section,
                                                [](const GameTooltip &row, QByteArrayView name) {
                                                    return compareSection(row.section, name) < 0;
                                                });
    // Without a match the loop ends at once and the table returned has size 0.
    const GameTooltip *last = first;
    while (last != rows.end() && compareSection(last->section, section) == 0)
        ++last;
    return {first, static_cast<int>(last - first)};
}
