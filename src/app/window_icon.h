#pragma once
// The window's icon, the same picture as the desktop's icons (icon_art.h).

struct SDL_Window;

namespace app {

void SetWindowIcon(SDL_Window* window);

}  // namespace app
