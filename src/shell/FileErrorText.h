#pragma once

#include "FileResult.h"

#include <QList>
#include <QString>

// The Chinese sentence that tells the user which file failed and why, with
// the system's own reason appended; empty for a success.
QString describeFileError(const FileResult &result);

// One sentence per failure, one per line.
QString describeFileErrors(const QList<FileResult> &results);
