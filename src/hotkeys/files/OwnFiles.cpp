/*
 * Tells the program's own files from the player's by comparing the whole name, case included, with
 * each category's two files and the two fixed names.
 */
#include "OwnFiles.h"

#include "GridFiles.h"
#include "HotkeyCategory.h"
#include "ProgramLines.h"

bool OwnFiles::isCategoryFile(const QString &name)
{
    for (const HotkeyCategory *category : Categories::all()) {
        if (name == QLatin1String(category->fragmentFile) ||
            name == QLatin1String(category->savedChoicesFile))
            return true;
    }
    return false;
}

bool OwnFiles::isCommittedFile(const QString &name)
{
    return isCategoryFile(name) || name == QLatin1String(kGridUndoFile) ||
           name == QLatin1String(kProgramLinesFile);
}
