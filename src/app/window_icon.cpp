/*
 * Paints a 64 by 64 picture into a pixel buffer and hands it to SDL as the window's icon. Each
 * pixel is tested against the shapes in turn, and a later match overwrites an earlier one, so the
 * order of the tests is the order of the layers.
 */
#include "app/window_icon.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace app {
namespace {

constexpr int Size = 64;

// Projects the point onto the line and clamps t to 0..1, so beyond an end the distance is to that
// end. The ends must differ, or the division is by zero.
float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    float t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    const float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    std::vector<uint32_t> pixels(Size * Size);
    const float c = Size / 2.0f;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float r = std::hypot(px - c, py - c);
            // Zero is fully transparent, which leaves the corners clear.
            uint32_t argb = 0;
            if (r < 30) argb = 0xff1d2b53;                                                         // the night
            if (r >= 27 && r < 30) argb = 0xff11131f;                                              // its rim
            if (std::fabs(std::hypot(px - 22, py - c) - 22) < 2.5f && px > 22) argb = 0xff8a5a2b;  // the bow
            if (std::fabs(px - 24) < 1.0f && std::fabs(py - c) < 21) argb = 0xffe8e3d2;            // its string
            if (DistanceToSegment(px, py, 14, c, 52, c) < 1.8f) argb = 0xffffcc33;                 // the arrow
            // The half height shrinks from 6 at x = 44 to 0 at the tip, x = 54.
            if (px > 44 && px < 54 && std::fabs(py - c) < (54 - px) * 0.6f) argb = 0xffffcc33;     // its head
            pixels[static_cast<size_t>(y * Size + x)] = argb;
        }
    // The surface borrows the buffer, so the vector must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(pixels.data(), Size, Size, 32, Size * 4, 0x00ff0000, 0x0000ff00,
                                                 0x000000ff, 0xff000000);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace app
