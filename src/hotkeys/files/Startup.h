#pragma once

#include "CategoryFiles.h"

#include <QList>

struct HotkeyCategory;

struct StartupLoad
{
    const HotkeyCategory *category;
    CategoryLoad load;
};

// Start-up as it runs without screens: a step a killed run left half-way is
// finished (see FileCommit), then every Orc category is loaded in
// start-up order (heroes, commands, buildings, units) from its design-time
// letters and stored letters, rewriting its fragment; the other races' stale
// fragments are removed; then RunStart::finish() clears keysChanged and keeps
// the letters the run started with.
// Problems are collected, never fatal: every category is still loaded.
QList<StartupLoad> loadAllCategories();

// The other races start only when their menu is opened, and a run that was
// killed may have left their fragments behind: those are removed at start-up,
// so the exit never joins a fragment that no load of this run wrote (it
// rebuilds a missing one from the stored letters). While a step's record is
// in the folder they are that step's files, and stay. Returns the ones that
// could not be removed.
QList<FileResult> removeStaleFragments();
