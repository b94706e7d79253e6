/*
 * Turns one tooltip value into HTML in a single left-to-right scan. Ordinary bytes gather in a
 * plain buffer, which is escaped and appended only when markup has to follow or the text ends, so
 * the tags added here are not escaped themselves.
 */
#include "GameTipText.h"

#include "TooltipText.h"

namespace {

constexpr qsizetype kColourSize = 10; // "|cffffcc00"

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The game's gold, darker: a pale tooltip shows it.
QString marked(char letter)
{
    return QStringLiteral("<span style=\"color:#9a5c00; font-weight:bold\">%1</span>")
        .arg(QLatin1Char(letter));
}

} // namespace

QString shownGameTip(const QByteArray &value)
{
    QByteArray text = tooltipLevels(value).value(0).trimmed();
    text.replace('"', QByteArray()).replace("%d", "1");
    QString shown;
    QByteArray plain;
    // Decoding whole runs keeps multi-byte characters intact, since a run is cut only at an ASCII
    // '|'.
    const auto flush = [&] {
        shown += QString::fromUtf8(plain).toHtmlEscaped();
        plain.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '|' || i + 1 >= text.size()) {
            plain += text.at(i);
            continue;
        }
        const char code = text.at(i + 1);
        if ((code == 'c' || code == 'C') && i + kColourSize <= text.size()) {
            const bool gold = text.mid(i + 2, 8).toLower() == "ffffcc00";
            const qsizetype after = i + kColourSize;
            // Only a gold run of exactly one letter is marked: "|cffffcc00A|r" becomes a bold A,
            // while "|cffffcc00Ab|r" just loses its codes.
            if (gold && after + 2 < text.size() && isLetter(text.at(after)) &&
                text.at(after + 1) == '|' &&
                (text.at(after + 2) == 'r' || text.at(after + 2) == 'R')) {
                flush();
                shown += marked(text.at(after));
                i = after + 2; // the colour's end, "|r"
                continue;
            }
            // The loop's own ++i skips the tenth byte.
            i += kColourSize - 1;
        } else if (code == 'r' || code == 'R') {
            ++i;
        } else if (code == 'n' || code == 'N') {
            flush();
            shown += QStringLiteral("<br>");
            ++i;
        } else {
            plain += text.at(i);
        }
    }
    flush();
    return shown;
}
