#pragma once

#include <QString>

class QImage;

// Writes a picture as a GIF89a with at most 255 colours and one transparent
// index. Pixels with alpha below one half become transparent; the rest are
// taken as opaque, so draw soft edges over the colour they will stand on.
bool writeGif(const QImage &image, const QString &path);
