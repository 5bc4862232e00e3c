#pragma once
// Scripted pointer input for headless runs: a file of lines "T press X Y", "T move X Y" and
// "T release X Y" (T in seconds of game time, X Y in world units). Each event is turned into a
// screen position through the main camera and handed to the pointer at the first frame whose game
// time reaches T.

#include <string>
#include <vector>

#include "platform/engine/system.h"

namespace engine {
class Scene;
}

namespace app {

struct PointerScriptEvent {
    enum class Kind { Press, Move, Release };
    double time = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;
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
    // Adds itself to the scene before the pointer, so events fed in a frame are latched in it.
    PointerScriptPlayer(engine::Scene& scene, std::vector<PointerScriptEvent> events);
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
};

}  // namespace app
