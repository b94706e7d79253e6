/*
 * Keeps two tables of letters per category: the latest load's, and the copy taken when start-up
 * ends. Loads after finish() change only the first, so letters() goes on answering with the
 * start-up state.
 */
#include "RunStart.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "Module1.h"

#include <QHash>

namespace {

QHash<const HotkeyCategory *, QList<QByteArray>> &lastLoaded()
{
    static QHash<const HotkeyCategory *, QList<QByteArray>> loaded;
    return loaded;
}

QHash<const HotkeyCategory *, QList<QByteArray>> &startedWith()
{
    static QHash<const HotkeyCategory *, QList<QByteArray>> started;
    return started;
}

} // namespace

void RunStart::noteLoad(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    // Keyed by the category's address; loading the same category again replaces its entry.
    lastLoaded().insert(&category, letters);
}

void RunStart::finish()
{
    Module1::keysChanged = Module1::False;
    startedWith() = lastLoaded();
}

QList<QByteArray> RunStart::letters(const HotkeyCategory &category)
{
    const auto found = startedWith().constFind(&category);
    if (found != startedWith().cend())
        return *found;
    return PlainLetters(category).all();
}
