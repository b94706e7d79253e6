#pragma once

#include <QString>

// What became of one file operation. The core never shows anything or stops
// the program; it hands this back and the screens decide how to tell the user.
struct FileResult
{
    enum class Problem
    {
        None,
        CannotRead,       // the file exists but could not be opened or read
        CannotWrite,      // the file could not be created, written or replaced
        CannotDelete,     // the file is still there after deleting it
        CannotMakeFolder, // a folder the file goes into could not be made
        // A record of a step that a killed run left unfinished could not be
        // followed, and was removed: that step's files are as before it.
        Abandoned,
    };

    // Why it failed, as far as the system says. The screens put each cause
    // into words; systemCode keeps the system's own number for the ones that
    // have no words of their own.
    enum class Cause
    {
        None,
        PermissionDenied,
        NoSpace,
        ReadOnlyFileSystem,
        IsDirectory,
        NotRegularFile, // a pipe, a device or anything else that is no plain file
        NoSuchFile,     // the file, or the folder it should be in, is not there
        InUse,          // held open or locked by another program
        NotPermitted,
        TooLarge,
        AlreadyExists, // a file that must not replace anything found its name taken
        ReadOnlyFile,  // the file itself is marked read-only by its owner
        DiskError,     // the disk failed to read or write (an input/output error)
        // One of the program's own names holds what the program never writes
        // (a saved-choices line that is not a letter): it is not its file.
        NotProgramsFile,
        // One of the program's own files holds what it never writes: damaged,
        // or made by something else (a step's record).
        Damaged,
        // Another copy of the program, started in the same folder, is saving.
        OtherCopySaving,
        // A temporary file the program had just written was gone when it was
        // to take its name: something else removed it.
        TemporaryFileGone,
        // The player's link (CustomKeys.txt) points to nothing: a file made
        // there, or in the link's place, would be one the player never meant.
        DanglingLink,
        Unknown,
    };

    Problem problem = Problem::None;
    // The bare name, as the user sees it in the game's folder, or a path
    // for a file or folder elsewhere.
    QString fileName;
    Cause cause = Cause::None;
    int systemCode = 0; // errno, or GetLastError() on Windows; 0 when none
    // For DanglingLink: where the link points, as a path.
    QString linkTarget;

    bool ok() const { return problem == Problem::None; }

    static FileResult success(const QString &fileName = {})
    {
        return {Problem::None, fileName, Cause::None, 0, {}};
    }
    static FileResult failure(Problem problem, const QString &fileName, Cause cause,
                              int systemCode = 0)
    {
        return {problem, fileName, cause, systemCode, {}};
    }
};
