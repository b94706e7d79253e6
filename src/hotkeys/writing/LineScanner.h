#pragma once

#include <QByteArray>
#include <QIODevice>

// Reads a device line by line in fixed-size chunks, so that a file of any size
// (binary, or one gigantic line) is read in bounded memory.
//
// A line ends at CR LF or at a lone CR; an LF that follows no CR is an ordinary
// byte of the line. Text after the last line end is a last line of its own.
//
// onBytes(const char *data, qsizetype size) receives the line's bytes, possibly
// in several pieces; onLineEnd() is called once per line and returns false to
// stop reading. scanLines returns false when the device failed to read.
template <typename OnBytes, typename OnLineEnd>
bool scanLines(QIODevice &device, OnBytes onBytes, OnLineEnd onLineEnd)
{
    constexpr qint64 kChunk = 16 * 1024;
    char buffer[kChunk];
    bool afterCr = false;  // the previous byte ended a line with CR
    bool lineOpen = false; // bytes of an unfinished line have been seen

    for (;;) {
        const qint64 got = device.read(buffer, kChunk);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        qint64 start = 0;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (afterCr) {
                afterCr = false;
                if (c == '\n') {
                    start = i + 1;
                    continue;
                }
            }
            if (c == '\r') {
                if (i > start)
                    onBytes(buffer + start, i - start);
                afterCr = true;
                lineOpen = false;
                start = i + 1;
                if (!onLineEnd())
                    return true;
                continue;
            }
            lineOpen = true;
        }
        if (got > start)
            onBytes(buffer + start, got - start);
    }
    if (lineOpen)
        onLineEnd();
    return true;
}
