/*
 * Cuts the bytes of a file into lines and tells what one line means taken by itself. Nothing is
 * lost in the cut: the texts and ends joined in order give the body back. A line's meaning carries
 * no context, so a caller walking the lines has to remember the current section.
 */
#include "CustomKeysLines.h"

QList<CustomKeysLine> splitLines(const QByteArray &body)
{
    QList<CustomKeysLine> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < body.size()) {
        const char c = body.at(i);
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // CR LF is one end, not two: "a\r\n\nb" gives "a", one empty line and "b".
        const qsizetype endSize =
            c == '\r' && i + 1 < body.size() && body.at(i + 1) == '\n' ? 2 : 1;
        lines.append({body.mid(start, i - start), body.mid(i, endSize)});
        i += endSize;
        start = i;
    }
    if (start < body.size())
        lines.append({body.mid(start), {}});
    return lines;
}

QByteArray lineEndOf(const QList<CustomKeysLine> &lines)
{
    for (const CustomKeysLine &line : lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArray("\r\n");
}

LineMeaning meaningOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    LineMeaning meaning;
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        meaning.kind = LineMeaning::Kind::Section;
        // Without a "]" the rest of the line is the name: "[CmdMove" gives "cmdmove".
        meaning.name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
        return meaning;
    }
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return meaning;
    meaning.kind = LineMeaning::Kind::Key;
    meaning.name = trimmed.left(equals).trimmed().toLower();
    // Blanks after "=" stay, so callers trim before comparing.
    meaning.value = trimmed.mid(equals + 1);
    return meaning;
}

bool saysSomething(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith("//") && !trimmed.startsWith(';');
}
