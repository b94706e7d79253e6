/*
 * Loads the categories one after another into throwaway letters, keeps each result, and ends
 * start-up after the last load.
 */
#include "Startup.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "RunStart.h"

QList<StartupLoad> loadAllCategories()
{
    QList<StartupLoad> loads;
    for (const HotkeyCategory *category : Categories::startupOrder()) {
        PlainLetters letters(*category);
        loads.append({category, loadCategory(*category, letters)});
    }
    RunStart::finish();
    return loads;
}
