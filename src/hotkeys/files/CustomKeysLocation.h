#pragma once

#include "FileResult.h"

#include <QString>

// Where the game reads CustomKeys.txt. The classic game (patch 1.29 and
// before) reads it from its own folder, which is the folder the program is
// started from. Patch 1.30 and later read it from the player's documents
// folder instead, in Warcraft III/CustomKeyBindings. Such an install has a
// .build.info file at its root, and the program sits at the root or beside
// the game's executable (x86_64 below the root, or _retail_/x86_64), so the
// root is the working folder or one of the two folders above it.
//
// Only CustomKeys.txt and its backups live there; the saved-choices and
// fragment files stay in the working folder whatever the install.

struct CustomKeysLocation
{
    bool inDocuments = false;
    // A game that reads the documents folder, where none was found: the
    // file stays in the working folder, where that game does not read it.
    bool noDocumentsFolder = false;
    // The folder that holds the file: empty for the working folder, else an
    // absolute path with '/' separators.
    QString folder;
    // The file as the program opens it: the bare name in the working folder.
    QString path;

    // A file beside CustomKeys.txt, such as a backup.
    QString beside(const QString &fileName) const;
    // How messages name the file: the bare name in the game's folder, as
    // the player finds it there, or the full path in the system's own form.
    QString shownName() const;
};

inline constexpr char kBuildInfoFile[] = ".build.info";
inline constexpr char kCustomKeysInDocuments[] = "Warcraft III/CustomKeyBindings";

// True when the folder, its parent or its grandparent holds .build.info. Its
// presence is what counts: a folder of that name, one that cannot be read or
// a link that points nowhere mark the install as well. Nothing is read.
bool isBuildInfoInstall(const QString &workingFolder);

// Where a program started in `workingFolder` finds CustomKeys.txt, with
// `documentsFolder` as the user's documents folder. Without a documents
// folder to go by (none, a relative path, or the root of a disk), the file
// stays in the working folder.
CustomKeysLocation locateCustomKeys(const QString &workingFolder, const QString &documentsFolder);

// The user's documents folder as the system names it, or empty when there
// is none to go by. Elsewhere than on Windows it lies in the home folder, so
// a home that is unset, empty, relative or the root of the disk gives none:
// a documents folder made from it would be /Documents, or one inside the
// game's folder.
QString systemDocumentsFolder();

// The location of this run: decided by the first call, from the working
// folder and the system's documents folder at that moment, and kept until
// the process ends. No folder is made here.
const CustomKeysLocation &customKeysLocation();

// Decides it again, from the working folder now and this documents folder:
// a test that plays a run in an install of its own calls it.
void decideCustomKeysLocation(const QString &documentsFolder);
// Lets the next customKeysLocation() decide afresh, as a new run does.
void forgetCustomKeysLocation();

// Makes the folders up to CustomKeys.txt that are missing, the documents
// folder itself included; only the exit's write calls it. A failure names
// the folder that could not be made.
FileResult makeCustomKeysFolder();
