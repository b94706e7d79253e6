/*
 * Keeps the pixels in one vector and cuts it into adjoining ranges, halving the range with the
 * widest channel spread until enough exist, then averages each range into an entry. A lookup scans
 * a finished palette for the closest entry by weighted distance. The two steps share no state, so
 * the caller holds the palette between them.
 */
#include "MedianCut.h"

#include <algorithm>
#include <array>

namespace {

struct Box
{
    std::size_t begin;
    std::size_t end;
};

int channel(QRgb c, int which)
{
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widest(const std::vector<QRgb> &pixels, const Box &box)
{
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[std::size_t(c)] = std::min(low[std::size_t(c)], channel(pixels[i], c));
            high[std::size_t(c)] = std::max(high[std::size_t(c)], channel(pixels[i], c));
        }
    }
    int best = 0;
    for (int c = 1; c < 3; ++c) {
        if (high[std::size_t(c)] - low[std::size_t(c)] >
            high[std::size_t(best)] - low[std::size_t(best)])
            best = c;
    }
    return {best, high[std::size_t(best)] - low[std::size_t(best)]};
}

} // namespace

std::vector<QRgb> MedianCut::palette(std::vector<QRgb> pixels, int maxColours)
{
    std::vector<QRgb> result;
    if (pixels.empty())
        return result;

    std::vector<Box> boxes{{0, pixels.size()}};
    while (int(boxes.size()) < maxColours) {
        // Split the box whose colours spread the most.
        int pick = -1;
        // Starting at zero with a strict comparison means a box of identical colours is never
        // picked, so a picture with few colours ends the loop early with a shorter palette.
        int pickSpread = 0;
        int pickChannel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            const auto [c, spread] = widest(pixels, boxes[b]);
            if (spread > pickSpread) {
                pick = int(b);
                pickSpread = spread;
                pickChannel = c;
            }
        }
        if (pick < 0)
            break;
        Box &box = boxes[std::size_t(pick)];
        const auto first = pixels.begin() + std::ptrdiff_t(box.begin);
        const auto last = pixels.begin() + std::ptrdiff_t(box.end);
        const auto middle = first + (last - first) / 2;
        // Only partitions around the middle, which is enough for a split. Five pixels give a lower
        // box of two and an upper of three. Ties fall back to the whole colour value.
        std::nth_element(first, middle, last, [pickChannel](QRgb a, QRgb b) {
            return channel(a, pickChannel) < channel(b, pickChannel) ||
                   (channel(a, pickChannel) == channel(b, pickChannel) && a < b);
        });
        // Shorten the old box before push_back, which may reallocate the vector and leave the
        // reference dangling.
        const Box upper{box.begin + std::size_t(middle - first), box.end};
        box.end = upper.begin;
        boxes.push_back(upper);
    }

    for (const Box &box : boxes) {
        long long r = 0, g = 0, b = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += qRed(pixels[i]);
            g += qGreen(pixels[i]);
            b += qBlue(pixels[i]);
        }
        const long long n = std::max<long long>(1, static_cast<long long>(box.end - box.begin));
        result.push_back(qRgb(int(r / n), int(g / n), int(b / n)));
    }
    return result;
}

int MedianCut::nearest(const std::vector<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        // At most 9 * 255 * 255 = 585225, far below the starting 1 << 30. Equal distances keep the
        // earlier index, and an empty palette yields 0.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}
