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
