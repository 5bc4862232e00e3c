#pragma once
// A picture in memory: 8-bit RGBA pixels, rows from the top. What a frame capture reads back and
// what the PNG writer takes.

#include <cstdint>
#include <vector>

namespace render {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
    bool IsWellFormed() const {
        return !Empty() && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    // Out-of-range coordinates read as transparent black.
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height || !IsWellFormed()) return {};
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace render
