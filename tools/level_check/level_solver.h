#pragma once
// Plays a level headless the way a player would: presses at a point along an aim angle from the
// archer's fire point, releases, and watches what happens. Used to check that a level can be won
// and is not won by doing nothing, and to find its hinted shot.

#include <optional>
#include <vector>

namespace engine {
class Scene;
}

namespace tools {

struct ShotOutcome {
    bool won = false;
    bool lost = false;
    int deadZombies = 0;  // listed zombies dead when the outcome was taken
};

// What a sequence of shots did: shortly after the last shot (when the next one would be fired),
// and once the level has had time to end.
struct PlayOutcome {
    ShotOutcome afterShot;
    ShotOutcome final;
};

struct Solution {
    bool idleWins = false;         // the level was won with no input at all
    std::vector<float> shots;      // aim angles in degrees of a winning sequence; empty when none found
};

class LevelSolver {
public:
    LevelSolver(engine::Scene& scene, int level) : _scene(scene), _level(level) {}

    // Loads the level afresh, fires the given shots one after another, then waits for the end.
    PlayOutcome Play(const std::vector<float>& angles);
    // Idle for `seconds`: true when the level is won meanwhile.
    bool WinsIdle(float seconds);
    // Greedy search over aim angles: the single shot that wins, else the shot that kills the most
    // listed zombies without losing, and so on up to `maxShots`.
    Solution Solve(int maxShots);

private:
    void Load();
    void Fire(float angleDegrees);
    ShotOutcome Outcome() const;

    engine::Scene& _scene;
    int _level;
};

}  // namespace tools
