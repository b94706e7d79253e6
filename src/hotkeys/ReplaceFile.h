#pragma once

#include "FileResult.h"

#include <QByteArray>

// Replaces the file whole or not at all: the text goes into a temporary file
// beside the target, which is renamed over the target only once every byte is
// on disk. On failure the old file is left exactly as it was.
FileResult replaceFile(const QString &fileName, const QByteArray &text);
