#pragma once

#include "FileResult.h"
#include "TemporaryFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The files of one step (an OK, which may save several categories' files)
// become new together or not at all, even when the program is killed or the
// power fails half-way:
//  1. every new file is written and synced under a temporary name;
//  2. a small record of the program's own, varnok-commit.dat, lists the
//     renames that make them new; it is written and synced the same way and
//     takes its name in one rename, which is the moment the step is taken;
//  3. the temporary files are renamed over their targets, the folder is
//     synced, and the record is removed.
// A start that finds a record finishes its renames first; temporary files
// without a record are dropped, as always. When a rename fails half-way, the
// files already made new are put back through a record of the same kind.
// One process at a time does any of this (see StepLock).
namespace FileCommit {

inline constexpr char kRecordFile[] = "varnok-commit.dat";

// One file a step makes new, or takes away.
struct NewFile
{
    QString name; // one of the program's own files, in the working folder
    QByteArray bytes;
    Durability durability = Durability::Synced;
    // The step takes the file away instead (撤销 of the step that made it):
    // a regular file or a link of the name goes; nothing there is nothing
    // to do; a folder, pipe or device stops the step.
    bool remove = false;
};

// Where the files of a step stand after it.
enum class Outcome
{
    New,            // every file is new
    Old,            // every file is as before: nothing was changed
    NewAtNextStart, // some are new; the others are made new by the next start or exit
    OldAtNextStart, // some are new; they are put back by the next start or exit
};

struct Result
{
    Outcome outcome = Outcome::New;
    // The first failure (with New: none); with the *AtNextStart outcomes,
    // the rename that could not be made.
    FileResult result;
    // The files still waiting for the next start, with *AtNextStart.
    QStringList waiting;

    bool taken() const { return outcome == Outcome::New || outcome == Outcome::NewAtNextStart; }
};

// Whether a name is one of the program's own files that a step may make new
// (OwnFiles::isCommittedFile): a record that names anything else is not the
// program's, and is never followed.
using OwnFileTest = std::function<bool(const QString &name)>;

// Old bytes larger than this are not kept for putting a file back: none of
// the program's own files comes near it.
inline constexpr qint64 kLargestOwnFile = 1024 * 1024;

// Makes the files new, all or none. A record left by an earlier step that
// could not be finished is finished first; when it still cannot be, this
// step writes nothing and fails with that reason. While another copy of the
// program is saving, it waits a moment, then writes nothing and fails with
// Cause::OtherCopySaving.
Result commit(const QList<NewFile> &files, const OwnFileTest &isOwnFile);

// Finishes what a record left by a killed run (or a step that could not be
// finished) says. Returns the renames that still failed; the record stays
// then, for the next try. A record that is damaged, or names anything but
// the program's own files, is removed without being followed, and returned
// as Problem::Abandoned with the reason. A folder, pipe or device under the
// record's name fails (and stays), as does a record another copy of the
// program is still carrying out (Cause::OtherCopySaving), which is left to
// it.
QList<FileResult> finishInterrupted(const OwnFileTest &isOwnFile);

// True while a step's record is in the folder: another copy of the program
// is between the renames of its step, or a step could not be finished yet.
// The files it names are that step's until it is done.
bool recordInFolder();

// True while the record waiting in the folder is one this process wrote: a
// step of this run that could not be finished.
bool ownRecordWaits();

// The temporary files a record still waits for: the clean-up of leftovers
// must keep them.
QStringList waitingTemporaries(const OwnFileTest &isOwnFile);

// Tests: called before each step that touches the disk ("write ml.dat",
// "sync record", "rename mlchange.dat", ...); returning false makes that
// step fail as an input/output error would. A test kills the process there
// to see what a crash leaves.
void setStepHook(std::function<bool(const QString &step)> hook);

} // namespace FileCommit
