#pragma once
// Scripted input for headless runs: a file of lines "T press X Y", "T move X Y" and "T release X Y"
// (T in seconds of real time since the start, which equals game time until the game pauses under a
// full-screen ad; X Y in world units), "T tap NAME" (press and release at the centre
// of the first active object named NAME, or with that path) and "T key NAME" (a key by its SDL
// name, such as Escape or F11). Each event reaches the game at the first frame whose real time
// reaches T, through the same pointer and key paths as a player's.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/system.h"

namespace engine {
class Scene;
}

namespace app {

struct PointerScriptEvent {
    enum class Kind { Press, Move, Release, Tap, Key };
    double time = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;
    std::string name;  // the object of a tap, the key of a key
};

struct PointerScriptParse {
    std::vector<PointerScriptEvent> events;
    std::string error;  // "FILE:LINE: what"; empty when the whole file was understood
};

// Blank lines and lines starting with '#' are skipped; times must not go backwards.
PointerScriptParse ParsePointerScript(const std::string& text, const std::string& source);
PointerScriptParse LoadPointerScript(const std::string& path);

class PointerScriptPlayer : public engine::System {
public:
    using KeyHandler = std::function<void(const std::string& key)>;

    // Adds itself to the scene before the pointer, so events fed in a frame are latched in it.
    PointerScriptPlayer(engine::Scene& scene, std::vector<PointerScriptEvent> events, KeyHandler onKey = {});
    ~PointerScriptPlayer() override;
    PointerScriptPlayer(const PointerScriptPlayer&) = delete;
    PointerScriptPlayer& operator=(const PointerScriptPlayer&) = delete;

    void BeginFrame(engine::Scene& scene) override;
    bool Finished() const { return _next >= _events.size(); }

private:
    engine::Scene& _scene;
    std::vector<PointerScriptEvent> _events;
    size_t _next = 0;
    bool _warnedNoCamera = false;
    KeyHandler _onKey;
    bool _releaseTap = false;  // a tap pressed last frame releases in this one
    float _tapX = 0, _tapY = 0;
};

}  // namespace app
