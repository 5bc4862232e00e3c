#pragma once
// Stops the game's clock for as long as anything holds it: the window being away, a full-screen
// ad. Game time, physics, routines and tweens stand still; real time, and what runs on it (an ad's
// countdown, the services), goes on. The holds are counted per reason, so an ad that closes while
// the window is away leaves the game paused until the player is back.

#include <set>
#include <string>

namespace engine {

class Scene;

class GamePause {
public:
    explicit GamePause(Scene& scene) : _scene(scene) {}

    static GamePause& Of(Scene& scene);

    // Holding a reason that is already held, or releasing one that is not, changes nothing.
    void Hold(const std::string& reason);
    void Release(const std::string& reason);
    bool Paused() const { return !_reasons.empty(); }
    bool Holds(const std::string& reason) const { return _reasons.count(reason) != 0; }

private:
    Scene& _scene;
    std::set<std::string> _reasons;
    float _timeScale = 1;
};

}  // namespace engine
