/*
 * Writes one QImage as a single-frame GIF with giflib. writeGif gathers the opaque pixels, has
 * MedianCut reduce them to a palette, and opens the file; putImage then writes the screen
 * descriptor, the transparency block, the image descriptor and the pixel lines in that order. A
 * failure at any of these steps makes the result false.
 */
#include "GifWriter.h"

#include "MedianCut.h"

#include <QImage>

#include <gif_lib.h>

#include <vector>

namespace {

// The last of the 256 slots. The palette is limited to 255 colours, indices 0 to 254, so no real
// colour can land here.
constexpr int kTransparentIndex = 255;

bool putImage(GifFileType *gif, const QImage &image, const std::vector<QRgb> &palette)
{
    const int width = image.width();
    const int height = image.height();

    ColorMapObject *map = GifMakeMapObject(256, nullptr);
    if (!map)
        return false;
    // Slots beyond the palette, the transparent one included, are filled with black so that the
    // map has no undefined entries.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[std::size_t(i)] : qRgb(0, 0, 0);
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const bool described = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // giflib keeps its own copy of the map, so ours is freed at once, whether or not the call
    // succeeded.
    GifFreeMapObject(map);
    if (!described)
        return false;

    // Graphic control block: no disposal, no delay, transparent colour given.
    const GifByteType control[4] = {0x01, 0, 0, kTransparentIndex};
    // The block applies to the image that follows it, so it must be written before the image
    // descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_OK)
        return false;
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK)
        return false;

    std::vector<GifPixelType> line(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            line[std::size_t(x)] = qAlpha(row[x]) < 128
                                       ? GifPixelType(kTransparentIndex)
                                       : GifPixelType(MedianCut::nearest(palette, row[x]));
        }
        if (EGifPutLine(gif, line.data(), width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

bool writeGif(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);

    std::vector<QRgb> opaque;
    opaque.reserve(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A wholly transparent picture leaves this list empty; putImage then writes index 255
            // throughout and never asks for a nearest colour.
            if (qAlpha(row[x]) >= 128)
                opaque.push_back(row[x] | 0xff000000u);
        }
    }
    const std::vector<QRgb> palette = MedianCut::palette(opaque, kTransparentIndex);

    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return false;
    // Transparency needs GIF89, and the version has to be set before putImage writes the header.
    EGifSetGifVersion(gif, true);
    const bool written = putImage(gif, image, palette);
    // Closing stands left of the &&, so the file is closed even after putImage has failed.
    return EGifCloseFile(gif, &error) == GIF_OK && written;
}
