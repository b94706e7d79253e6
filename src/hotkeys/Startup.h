#pragma once

#include "CategoryFiles.h"

#include <QList>

struct HotkeyCategory;

struct StartupLoad
{
    const HotkeyCategory *category;
    CategoryLoad load;
};

// Start-up as it runs without screens: every category is loaded in start-up
// order (heroes, commands, buildings, units) from its design-time letters and
// saved-choices file, rewriting its fragment; then RunStart::finish() clears
// keysChanged and keeps the letters the run started with.
// Problems are collected, never fatal: every category is still loaded.
QList<StartupLoad> loadAllCategories();
