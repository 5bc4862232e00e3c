#pragma once
// The window's icon: a bow and arrow on the game's night blue, drawn in code like all its art.

struct SDL_Window;

namespace app {

void SetWindowIcon(SDL_Window* window);

}  // namespace app
