#pragma once

#include "FileResult.h"

#include <QList>

// Every file is written through a temporary file beside it, named like the
// file plus ".varnok-tmp-" and six letters or digits (ml.dat.varnok-tmp-AbCdEf),
// which takes the file's name once complete. A run killed in between leaves
// it behind.

// True for such a temporary file of one of the program's own files: the
// fragments, the saved-choices files, CustomKeys.txt and its backups, and the
// record of a step (varnok-commit.dat, see FileCommit); the step's lock
// (varnok-commit.lock) has none, and is never a leftover. Nothing
// else a player may keep beside them (CustomKeys.txt.backup, ml.dat.orig01)
// matches.
bool isLeftoverName(const QString &fileName);

// Removes such leftovers from the working folder, those of CustomKeys.txt
// and its backups from the folder that holds them when that is elsewhere
// (the documents folder), and those of the file a CustomKeys.txt link points
// to from beside that file, and nothing else: only regular files whose names
// match exactly, and not those a step's record still waits for; and the
// step's lock a killed run left. While another copy of the program is
// saving (see StepLock), nothing is removed, and that is the one failure
// returned (as is a folder or pipe of the lock's name); otherwise the files
// that stayed.
QList<FileResult> removeLeftovers();
