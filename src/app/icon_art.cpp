#include "app/icon_art.h"

#include <cmath>

namespace app {
namespace {

// The art is laid out on a 64-unit square, the size the window icon was first drawn at.
constexpr float ArtSize = 64;
constexpr int Samples = 4;  // per side of a pixel

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    float t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    const float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

// The colour at a point of the art, 0 where it is transparent.
uint32_t ArtAt(float px, float py) {
    const float c = ArtSize / 2.0f;
    const float r = std::hypot(px - c, py - c);
    uint32_t argb = 0;
    if (r < 30) argb = 0xff1d2b53;                                                         // the night
    if (r >= 27 && r < 30) argb = 0xff11131f;                                              // its rim
    if (std::fabs(std::hypot(px - 22, py - c) - 22) < 2.5f && px > 22) argb = 0xff8a5a2b;  // the bow
    if (std::fabs(px - 24) < 1.0f && std::fabs(py - c) < 21) argb = 0xffe8e3d2;            // its string
    if (DistanceToSegment(px, py, 14, c, 52, c) < 1.8f) argb = 0xffffcc33;                 // the arrow
    if (px > 44 && px < 54 && std::fabs(py - c) < (54 - px) * 0.6f) argb = 0xffffcc33;     // its head
    return argb;
}

}  // namespace

std::vector<uint32_t> IconPixels(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    const float scale = ArtSize / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Colours are summed weighted by their alpha, so a transparent sample darkens nothing.
            uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples) * scale;
                    const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples) * scale;
                    const uint32_t argb = ArtAt(px, py);
                    const uint32_t alpha = argb >> 24;
                    a += alpha;
                    r += ((argb >> 16) & 0xff) * alpha;
                    g += ((argb >> 8) & 0xff) * alpha;
                    b += (argb & 0xff) * alpha;
                }
            uint32_t out = 0;
            if (a > 0) {
                const uint32_t alpha = (a + Samples * Samples / 2) / (Samples * Samples);
                out = (alpha << 24) | (((r + a / 2) / a) << 16) | (((g + a / 2) / a) << 8) | ((b + a / 2) / a);
            }
            pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = out;
        }
    return pixels;
}

}  // namespace app
