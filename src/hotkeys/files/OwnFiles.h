#pragma once

#include <QString>

// The program's own files in the working folder, by exact name: what it may
// replace, remove or rename without asking. Anything else there is the
// player's, however much its name looks like one of these.
namespace OwnFiles {

// A category's fragment or saved-choices file, of any race.
bool isCategoryFile(const QString &name);

// A file a step of the program makes new (see FileCommit): a category's
// files, the grid choice's undo file and the lines the program sets in
// CustomKeys.txt besides its key lines (varnok-lines.dat).
bool isCommittedFile(const QString &name);

} // namespace OwnFiles
