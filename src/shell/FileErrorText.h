#pragma once

#include "FileResult.h"

#include <QList>
#include <QString>

// The Chinese sentence that tells the user which file failed and why, the
// cause in a few Chinese words; empty for a success.
QString describeFileError(const FileResult &result);

// One sentence per failure, one per line.
QString describeFileErrors(const QList<FileResult> &results);

// The cause alone in Chinese; an unknown one says so, with the system's code.
QString describeCause(FileResult::Cause cause, int systemCode);

// The system the advice is for: where files cannot be written, what helps on
// Windows (a game folder under Program Files) is not what helps elsewhere.
enum class AdvicePlatform
{
    Windows,
    Other,
};

AdvicePlatform currentPlatform();

// What the user can do about these failures, one sentence for each kind of
// cause among them; empty when nothing but trying again helps. Running the
// program from the game's folder is advised only where it may be the cause,
// never for a folder or another program standing in the file's way.
QString adviceFor(const QList<FileResult> &results, AdvicePlatform platform = currentPlatform());
