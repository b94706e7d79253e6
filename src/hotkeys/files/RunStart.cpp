/*
 * Keeps the run's record in one static object that the functions here share. Loads made before
 * finish() gather in lastLoaded, and finish() turns them into startedWith. After that the other
 * functions only add categories to startedWith, so a later load or save can't shift the baseline
 * that letters() returns.
 */
#include "RunStart.h"

#include "Module1.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace {

struct RunState
{
    // Keyed by address: a copy of a category would count as a different one.
    QHash<const HotkeyCategory *, QList<QByteArray>> lastLoaded;
    QHash<const HotkeyCategory *, QList<QByteArray>> startedWith;
    QSet<const HotkeyCategory *> confirmed;
    QSet<const HotkeyCategory *> laidOut;
    int layoutGeneration = 0;
    // No value means no step has noted them yet; an empty array is a noted value, a start without
    // place lines.
    std::optional<QByteArray> placeLines; // the program's place lines as the run started
    bool started = false;                 // start-up has finished
};

RunState &state()
{
    static RunState run;
    return run;
}

} // namespace

void RunStart::begin()
{
    state() = RunState();
}

void RunStart::noteLoad(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    RunState &run = state();
    run.lastLoaded.insert(&category, letters);
    // A category first loaded after start-up starts with that load.
    if (run.started && !run.startedWith.contains(&category))
        run.startedWith.insert(&category, letters);
}

void RunStart::finish()
{
    RunState &run = state();
    Module1::keysChanged = Module1::False;
    // Copied before the clear below; the other way round, letters() would fall back to `stored`
    // for every category.
    run.startedWith = run.lastLoaded;
    run.lastLoaded.clear();
    run.confirmed.clear();
    run.started = true;
}

QList<QByteArray> RunStart::letters(const HotkeyCategory &category, const StoredLetters &stored)
{
    const auto found = state().startedWith.constFind(&category);
    if (found != state().startedWith.cend())
        return *found;
    // The answer isn't kept, so each call reads again until a load or noteBeforeSave() records the
    // category.
    return stored(category);
}

void RunStart::noteBeforeSave(const HotkeyCategory &category, const StoredLetters &stored)
{
    RunState &run = state();
    if (!run.startedWith.contains(&category))
        run.startedWith.insert(&category, stored(category));
}

void RunStart::noteLaidOut(const HotkeyCategory &category)
{
    RunState &run = state();
    // Only a real change counts: laying out one category twice takes the generation from 0 to 1,
    // not 2.
    if (!run.laidOut.contains(&category)) {
        run.laidOut.insert(&category);
        ++run.layoutGeneration;
    }
}

bool RunStart::laidOut(const HotkeyCategory &category)
{
    return state().laidOut.contains(&category);
}

void RunStart::clearLaidOut()
{
    RunState &run = state();
    if (!run.laidOut.isEmpty()) {
        run.laidOut.clear();
        ++run.layoutGeneration;
    }
}

int RunStart::layoutGeneration()
{
    return state().layoutGeneration;
}

void RunStart::notePlacesBeforeSave(const std::function<QByteArray()> &now)
{
    RunState &run = state();
    // The first call wins; a later one would record places this run had already changed.
    if (!run.placeLines)
        run.placeLines = now();
}

QByteArray RunStart::placeLines(const std::function<QByteArray()> &now)
{
    const RunState &run = state();
    return run.placeLines ? *run.placeLines : now();
}

void RunStart::noteConfirmed(const HotkeyCategory &category)
{
    state().confirmed.insert(&category);
}

bool RunStart::confirmed(const HotkeyCategory &category)
{
    return state().confirmed.contains(&category);
}

void RunStart::noteUnconfirmed(const HotkeyCategory &category)
{
    state().confirmed.remove(&category);
}
