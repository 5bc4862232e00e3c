/*
 * Draws the icon's pixels in memory and hands them to SDL as the window's icon.
 */
#include "app/window_icon.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "app/icon_art.h"

namespace app {
namespace {

constexpr int Size = 64;

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    std::vector<uint32_t> pixels = IconPixels(Size);
    // The surface borrows the vector's memory, so the pixels must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(pixels.data(), Size, Size, 32, Size * 4, 0x00ff0000, 0x0000ff00,
                                                 0x000000ff, 0xff000000);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace app
