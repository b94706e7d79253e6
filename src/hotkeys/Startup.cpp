#include "Startup.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "Module1.h"

QList<StartupLoad> loadAllCategories()
{
    QList<StartupLoad> loads;
    for (const HotkeyCategory *category : Categories::startupOrder()) {
        PlainLetters letters(*category);
        loads.append({category, loadCategory(*category, letters)});
    }
    Module1::keysChanged = Module1::False;
    return loads;
}
