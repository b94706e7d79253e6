#pragma once

#include <QString>

// What became of one file operation. The core never shows anything or stops
// the program; it hands this back and the screens decide how to tell the user.
struct FileResult
{
    enum class Problem
    {
        None,
        CannotRead,   // the file exists but could not be opened or read
        CannotWrite,  // the file could not be created, written or replaced
        CannotDelete, // the file is still there after deleting it
    };

    Problem problem = Problem::None;
    QString fileName; // bare name, as the user sees it in the game's folder
    QString reason;   // the system's own words for what went wrong

    bool ok() const { return problem == Problem::None; }

    static FileResult success(const QString &fileName = {})
    {
        return {Problem::None, fileName, {}};
    }
    static FileResult failure(Problem problem, const QString &fileName, const QString &reason)
    {
        return {problem, fileName, reason};
    }
};
