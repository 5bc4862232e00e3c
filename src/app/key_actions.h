#pragma once
// What the game's keys do, for the window and for scripted "T key NAME" lines alike: Escape (and
// the mouse's or a phone's back button) runs the back action of what is open; the window's own
// keys (F11 fullscreen, F3 overlay) go to the window when there is one.

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace app {

// The window's share of the keys; empty headless. Answers whether it used the key.
using WindowKeys = std::function<bool(const std::string& key)>;

// Runs the action of a key named as SDL names keys ("Escape", "F11"). False, with a log line,
// when the key does nothing here.
bool RunKeyAction(engine::Scene& scene, const std::string& key, const WindowKeys& window = {});

}  // namespace app
