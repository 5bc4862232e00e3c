#pragma once
// Plays a level headless the way a player would: waits, presses at a point along an aim angle
// from the archer's fire point, releases, and watches what happens. Used to check that a level
// can be won and is not won by doing nothing, to measure how hard it is, and to find its hint.

#include <vector>

namespace engine {
class Scene;
}

namespace tools {

// One shot: wait `wait` seconds (after the level's first frames, or after the shot before has had
// its time), then aim at `angle` degrees and let go.
struct Shot {
    float angle = 0;
    float wait = 0;
};

struct ShotOutcome {
    bool won = false;
    bool lost = false;
    int deadZombies = 0;  // listed zombies dead when the outcome was taken
    int hits = 0;         // hits the listed zombies have taken
    int changes = 0;      // switches thrown, bombs gone off: a shot that opens the way counts too
    // How far the shots got: a kill counts for more than any number of hits, a hit for more than
    // any number of changes.
    int Progress() const { return deadZombies * 10000 + hits * 100 + changes; }
};

// What a sequence of shots did: shortly after the last shot (when the next one would be fired),
// and once the level has had time to end.
struct PlayOutcome {
    ShotOutcome afterShot;
    ShotOutcome final;
};

class LevelSolver {
public:
    static constexpr float SearchStep = 2.0f;  // degrees between the angles the search tries

    LevelSolver(engine::Scene& scene, int level) : _scene(scene), _level(level) {}

    // Loads the level afresh, fires the given shots one after another, then waits for the end.
    PlayOutcome Play(const std::vector<Shot>& shots);
    // Idle for `seconds`: true when the level is won meanwhile.
    bool WinsIdle(float seconds);
    // Anything in the level moves on its own within a couple of seconds (platforms, walkers,
    // swinging traps): the moment of a shot may then matter.
    bool HasMovingParts();
    // Greedy search over aim angles (and, with `waits`, over waits before each shot): the middle of
    // the widest run of angles that win with one more shot, else of those that get furthest (kills,
    // then hits on listed zombies) without losing, and so on up to `maxShots`. Empty when nothing wins.
    std::vector<Shot> Solve(int maxShots, const std::vector<float>& waits);
    // The share (0 to 1) of aim angles, `step` degrees apart, that win the level with one shot.
    float FirstShotShare(float step, float wait);

private:
    void Load();
    void Fire(float angleDegrees);
    ShotOutcome Outcome() const;

    engine::Scene& _scene;
    int _level;
};

}  // namespace tools
