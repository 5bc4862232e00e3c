/*
 * Shrinks an RGBA picture to a grid of sampled RGB cells; the old picture is cleared first, so
 * rejected input leaves an empty one.
 */
#include "platform/ui/picture.h"

#include <algorithm>

namespace gui {

void Picture::SetFromRgba(int w, int h, const std::vector<uint8_t>& rgba, int cells) {
    width = height = 0;
    rgb.clear();
    if (w <= 0 || h <= 0 || cells <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
    // Rounded up to keep within `cells`: 1000 by 500 with 64 cells gives step 16 and a 62 by 31
    // grid.
    const int step = std::max(1, (std::max(w, h) + cells - 1) / cells);
    width = w / step;
    height = h / step;
    rgb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at =
                (static_cast<size_t>(y * step) * static_cast<size_t>(w) + static_cast<size_t>(x * step)) * 4;
            rgb.insert(rgb.end(), {rgba[at], rgba[at + 1], rgba[at + 2]});
        }
}

}  // namespace gui
