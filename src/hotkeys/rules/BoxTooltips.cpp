/*
 * Collects the tooltip texts affected by one box, with the given letter put in, by following the
 * category's recipe to matching tooltip rows.
 */
#include "BoxTooltips.h"

#include "GameTooltips.h"
#include "HotkeyCategory.h"
#include "TooltipText.h"

#include <algorithm>
#include <cstring>

QList<QByteArray> boxTooltips(const HotkeyCategory &category, int box, char letter)
{
    QList<QByteArray> tips;
    const char *section = nullptr;
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section) {
            section = line.literal;
            continue;
        }
        // Only the first boxCount entries count. Key lines before any section are skipped.
        if (!section || std::find(line.boxes.cbegin(), line.boxes.cbegin() + line.boxCount, box) ==
                            line.boxes.cbegin() + line.boxCount)
            continue;
        for (const GameTooltip &row : GameTooltips::ofSection(section)) {
            if (std::strcmp(namedKeyLiteral(row.key), line.literal) != 0)
                continue;
            const QByteArray chinese(row.chinese);
            const QByteArray tip = valueNaming(chinese, QByteArray(1, letter));
            // Several lines can yield the same text, such as Hotkey= and Unhotkey=, so repeats are
            // dropped and recipe order is kept.
            if (namesALetter(chinese) && !tips.contains(tip))
                tips.append(tip);
        }
    }
    return tips;
}
