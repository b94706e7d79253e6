/*
 * Works out the place and keys of every button under a given file, then checks the result against
 * a keyboard's grid. The check runs on the list the reading returns and needs the buttons of one
 * card to lie next to each other in it. It gathers faults as text and changes nothing.
 */
#include "GameReading.h"

#include "Clashes.h"

namespace {

// Brings a section or key literal to the form customKeysValues() looks up by: "[CmdMove]" becomes
// "cmdmove", "Hotkey=" becomes "hotkey".
QByteArray lowerName(const char *literal)
{
    QByteArray name(literal);
    if (name.startsWith('['))
        name = name.mid(1, name.indexOf(']') - 1);
    if (name.endsWith('='))
        name.chop(1);
    return name.trimmed().toLower();
}

// "m" and " M " both give 'M'; an empty value, a digit or "512" gives 0.
char keyOf(const QByteArray &value)
{
    const QByteArray letter = value.trimmed();
    if (letter.size() != 1)
        return 0;
    const char c = letter.at(0);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

QString described(const ReadButton &read)
{
    return QStringLiteral("%1: %2 %3 (%4)")
        .arg(QString::fromUtf8(read.card->name), QString::fromLatin1(read.button->section),
             QString::fromLatin1(read.button->key), QString::fromUtf8(read.button->name));
}

} // namespace

QList<ReadButton> gameReading(const CustomKeysValues &file)
{
    const ButtonPlaces places(file);
    QList<ReadButton> read;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons) {
            ReadButton one{card, &button, places.of(button), {}};
            const int levels = levelsOf(button);
            const auto value =
                file.constFind(lowerName(button.section) + '\n' + lowerName(button.key));
            // A line with too few values leaves its later levels at 0: "Q,W" on three levels gives
            // Q, W, 0. Only a missing line brings in the default letter.
            const QList<QByteArray> given =
                value == file.cend() ? QList<QByteArray>() : value->split(',');
            for (int level = 0; level < levels; ++level) {
                if (value == file.cend())
                    one.keys += button.defaultLetter;
                else
                    one.keys += keyOf(given.value(level));
            }
            read.append(one);
        }
    }
    return read;
}

QStringList gridFaults(const CustomKeysValues &file, GridChoice keyboard)
{
    QStringList faults;
    const QList<ReadButton> read = gameReading(file);
    for (qsizetype i = 0; i < read.size(); ++i) {
        const ReadButton &a = read.at(i);
        if (a.place.onGrid()) {
            const char key = gridKey(keyboard, a.place.column, a.place.row);
            for (const char got : a.keys) {
                if (got != key) {
                    faults.append(QStringLiteral("%1 answers %2, its place %3")
                                      .arg(described(a), QString::fromLatin1(a.keys),
                                           QString::fromLatin1(placeText(a.place))));
                    // One wrong level is enough, since the fault already shows all the button's
                    // keys.
                    break;
                }
            }
        }
        // Starting after i reports each pair once, and the card test ends the search at the last
        // button of the same card.
        for (qsizetype j = i + 1; j < read.size() && read.at(j).card == a.card; ++j) {
            const ReadButton &b = read.at(j);
            if (shownApart(*a.button, *b.button))
                continue;
            if (a.place.onGrid() && a.place == b.place)
                faults.append(
                    QStringLiteral("%1 and %2 at one place").arg(described(a), described(b)));
            for (const char key : a.keys) {
                // Levels are compared crosswise, so "Q,W" and "W" meet on W. A 0 is no key and
                // never counts as shared.
                if (key != 0 && b.keys.contains(key)) {
                    faults.append(QStringLiteral("%1 and %2 on %3")
                                      .arg(described(a), described(b), QChar(key)));
                    // Only the first shared key of a pair is reported.
                    break;
                }
            }
        }
    }
    return faults;
}
