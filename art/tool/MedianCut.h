#pragma once

#include <QRgb>

#include <vector>

// Reduces the colours of a picture to a small palette by median cut, the
// way GIF needs them.
namespace MedianCut {

// At most maxColours entries chosen from the given opaque pixels.
std::vector<QRgb> palette(std::vector<QRgb> pixels, int maxColours);

// Index of the palette entry closest to the colour.
int nearest(const std::vector<QRgb> &palette, QRgb colour);

} // namespace MedianCut
