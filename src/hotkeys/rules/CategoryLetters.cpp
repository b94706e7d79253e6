/*
 * Copies a category's letters out of and into its boxes, using only the count, letter and
 * setLetter that a subclass supplies.
 */
#include "CategoryLetters.h"

#include "HotkeyCategory.h"

QList<QByteArray> CategoryLetters::all() const
{
    QList<QByteArray> letters;
    letters.reserve(count());
    for (int box = 0; box < count(); ++box)
        letters.append(letter(box));
    return letters;
}

void CategoryLetters::setAll(const QList<QByteArray> &letters)
{
    // Surplus letters are ignored, and boxes beyond a short list keep theirs.
    const int n = qMin(count(), static_cast<int>(letters.size()));
    for (int box = 0; box < n; ++box)
        setLetter(box, letters.at(box));
}

PlainLetters::PlainLetters(const HotkeyCategory &category)
{
    m_letters.reserve(category.boxCount);
    for (const HotkeyEntry &entry : category.entries)
        m_letters.append(QByteArray(1, entry.defaultLetter));
}
