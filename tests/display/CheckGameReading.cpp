// Reads a written CustomKeys.txt as the game does and says what keeps it
// from being a keyboard's grid: a button with a place that answers another
// key than its place's, two buttons that show together at one place or on
// one key. Exits 0 when nothing does.
//
// usage: check_game_reading <CustomKeys.txt> <qwerty|azerty|qwertz>

#include "CustomKeysText.h"
#include "GameReading.h"

#include <QByteArray>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: check_game_reading <CustomKeys.txt> <qwerty|azerty|qwertz>\n", stderr);
        return 2;
    }
    const QByteArray keyboard = QByteArray(argv[2]).toLower();
    const GridChoice choice = keyboard == "azerty"   ? GridChoice::Azerty
                              : keyboard == "qwertz" ? GridChoice::Qwertz
                                                     : GridChoice::Qwerty;
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QStringList faults = gridFaults(customKeysValues(file.readAll()), choice);
    QTextStream out(stdout);
    for (const QString &fault : faults)
        out << fault << '\n';
    return faults.isEmpty() ? 0 : 1;
}
