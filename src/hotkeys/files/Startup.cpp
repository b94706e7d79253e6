#include "Startup.h"

#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "FileCommit.h"
#include "HotkeyCategory.h"
#include "OwnFiles.h"
#include "Race.h"
#include "RunStart.h"

QList<StartupLoad> loadAllCategories()
{
    RunStart::begin();
    // A step that a killed run left half-way is finished before anything is read.
    FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
    QList<StartupLoad> loads;
    const CustomKeysReading reading;
    for (const HotkeyCategory *category : Races::orc().startupOrder()) {
        PlainLetters letters(*category);
        loads.append({category, loadCategory(*category, letters)});
    }
    removeStaleFragments();
    RunStart::finish();
    return loads;
}

QList<FileResult> removeStaleFragments()
{
    // A step under way may have made them new: they are its files.
    if (FileCommit::recordInFolder())
        return {};
    std::vector<const HotkeyCategory *> later;
    for (const HotkeyCategory *category : Categories::all()) {
        if (&Races::of(*category) != &Races::orc())
            later.push_back(category);
    }
    return deleteFragments(later);
}
