#pragma once

#include "FileResult.h"

// The system's own error numbers (errno on Unix, GetLastError() on Windows)
// turned into the causes the screens can put into words. They are read right
// after the call that failed, before anything else can overwrite them.

int lastSystemError();
void clearSystemError();

FileResult::Cause causeOfSystemError(int code);

// A failure whose cause is the last system error of this thread.
FileResult systemFailure(FileResult::Problem problem, const QString &fileName);
