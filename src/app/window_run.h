#pragma once
// The desktop program: a resizable portrait window drawing the scene every frame at the display's
// pace, with the mouse or a touch screen as the pointer and F3 for the developer overlay.

#include "app/options.h"

namespace engine {
class Scene;
}

namespace app {

// The window's X class (instance and class alike): the desktop entry's StartupWMClass.
inline constexpr const char* WindowClass = "drommeldash";

// Runs until the window closes (or --seconds of game time pass), then writes --screenshot if
// asked. Returns the process status: 0, or 1 when no window or renderer could be made.
int RunWindowed(const Options& options, engine::Scene& scene);

}  // namespace app
