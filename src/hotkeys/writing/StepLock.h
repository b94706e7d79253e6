#pragma once

#include "FileResult.h"

#include <QString>

// One step (see FileCommit) is carried out by one process at a time: two
// copies of the program started in one folder must not finish each other's
// record between its renames. The step holds a lock of the program's own,
// varnok-commit.lock in the working folder, from before its record is
// written until after it is removed; a start that finishes a record, or
// clears away temporary files, holds it too.
//
// A lock whose owner has died (killed, crashed, the machine restarted) is
// taken over: on Linux the dead owner's process id is no longer running and
// its file lock went with it; on Windows its process has ended and the file
// it held open can be removed. A live owner's lock never is.
namespace FileCommit {

inline constexpr char kLockFile[] = "varnok-commit.lock";

// How long a step waits for another copy's step to end. A step takes
// milliseconds; waiting longer only keeps the player waiting.
inline constexpr int kLockWaitMs = 3000;

class StepLock
{
public:
    // Takes the lock, waiting for another copy to release it for at most
    // kLockWaitMs; taken already by this process, it is simply held longer.
    StepLock();
    ~StepLock();
    StepLock(const StepLock &) = delete;
    StepLock &operator=(const StepLock &) = delete;

    // The step may go on: this process holds the lock, or the folder cannot
    // take the lock file at all (no permission, a full disk), and then the
    // step's own writes fail and say why.
    bool held() const { return m_result.ok(); }
    // Why not: Cause::OtherCopySaving while another copy holds the lock, or
    // a folder, pipe or device that has the lock's name.
    const FileResult &result() const { return m_result; }

private:
    FileResult m_result;
    bool m_counted = false; // one of the process's holders of the lock
};

} // namespace FileCommit
