#pragma once
// Plays a level headless the way a player would: waits, presses at a point along an aim angle
// from the archer's fire point, releases, and watches what happens. Used to check that a level
// can be won and is not won by doing nothing, to measure how hard it is, and to find its hint.
//
// The solver loads its level once, in the process that makes it, and every try runs in a copy of
// that process (see process_copies.h): each try starts from the very same state, so an answer does
// not depend on the tries before it, on their order or on how many run at once. The search plays a
// plan's first shots once and tries every next shot in copies of the state they leave; with
// `replayEachTry` every try loads the level in its own copy and plays the whole plan instead (the
// slow way, which must give the same answers).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class LogCapture;
class Scene;
}  // namespace engine

namespace tools {

// One shot: wait `wait` seconds (after the level's first frames, or after the shot before has had
// its time), then aim at `angle` degrees and let go.
struct Shot {
    float angle = 0;
    float wait = 0;
};

// " 44.0 72.0 (after 1.50 s)": shots as the checker's lines name them.
std::string ShotsText(const std::vector<Shot>& shots);

struct ShotOutcome {
    bool won = false;
    bool lost = false;
    int deadZombies = 0;  // listed zombies dead when the outcome was taken
    int hits = 0;         // hits the listed zombies have taken
    int changes = 0;      // switches thrown, bombs gone off, links cut: a shot that opens the way counts too
    bool hostageDead = false;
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

// An error line of the engine or the game: a tag in capitals and a colon ("TEMPLATE: ...").
bool IsErrorLine(const std::string& line);
// The error lines among those a capture holds.
std::vector<std::string> ErrorLinesOf(const engine::LogCapture& capture);

class LevelSolver {
public:
    static constexpr float SearchStep = 2.0f;  // degrees between the angles the search tries
    // What one played shot takes before the next shot's wait begins: the press held for its tap,
    // a frame for the release, and the pause for the attack and the arrow.
    static constexpr float ShotSeconds = 2.5f + 4.0f / 60.0f;

    // Loads the level in this process (replayed, leaves the process as it is). `jobs` copies play
    // at once.
    LevelSolver(engine::Scene& scene, int level, int jobs = 1, bool replayEachTry = false);

    // Fires the given shots one after another from the level's start, then waits for the end.
    PlayOutcome Play(const std::vector<Shot>& shots);
    // The first look at a level, its parts played side by side: whether waiting `idleSeconds` wins
    // it, whether anything in it moves on its own within a couple of seconds (platforms, walkers,
    // swinging traps: the moment of a shot may then matter), and what the given hint does.
    struct FirstLook {
        bool winsIdle = false;
        bool moving = false;
        float cycle = 0;  // seconds until the level's shuttles and turning planks are back where they began
        std::optional<PlayOutcome> hint;
    };
    FirstLook Look(float idleSeconds, const std::vector<Shot>& hint);
    // Search over aim angles (and, with `waits`, over waits before each shot), shot by shot: the
    // middle of the widest run of angles that win with one more shot, else, for each of the `beam`
    // furthest kinds of progress (kills, then hits on listed zombies, then changes) without losing,
    // the middle of its widest run as a prefix to go on from; the `beam` furthest prefixes go on, up
    // to `maxShots`, with angles `angleStep` degrees apart. With a beam of 1 it is greedy; a wider
    // beam finds plans with fewer shots that begin with a lesser first step. When no next shot gets
    // anywhere, it waits longer, up to `longerWaits` times. Empty when nothing wins.
    static constexpr int LongerWaits = 4;
    std::vector<Shot> Solve(int maxShots, const std::vector<float>& waits, float angleStep = SearchStep, int beam = 1,
                            int longerWaits = LongerWaits);
    // What a first shot after `wait` does at each angle from -180 degrees, `step` degrees apart.
    std::vector<PlayOutcome> FirstShots(float step, float wait);
    // For each rest, the prefix then that rest's shots from the level's start, the last shot with
    // its time for the outcome. The prefix is played once (replayed, in every try).
    std::vector<PlayOutcome> TryAfter(const std::vector<Shot>& prefix, const std::vector<std::vector<Shot>>& rests);
    // Runs `work` (which may call this solver) in a copy of this process in which `change` has
    // been made to the loaded level (an object hidden, a mirror taken out): what it hands back.
    std::optional<std::string> InChangedLevel(const std::function<void()>& change,
                                              const std::function<std::string()>& work);
    // The share (0 to 1) of aim angles, `step` degrees apart, that win the level with one shot.
    float FirstShotShare(float step, float wait);

    // The error lines the tries wrote, each once, in the order they first came; a try that died
    // (a crash in the game) adds a line of its own.
    const std::vector<std::string>& ErrorLines() const { return _errorLines; }

private:
    void Load();
    // The start of a try in its copy: nothing in the fast search, the level's load when replayed.
    void BeginTry();
    void Fire(float angleDegrees);
    ShotOutcome Outcome() const;
    // Fires one shot and gives it its time; with `endEarly` a try stops once the level is won or
    // lost, which no later frame can change.
    void PlayShot(const Shot& shot, PlayOutcome& result, bool endEarly);
    bool RunUntilEnd(float seconds);
    // The last shot of a try: its time for the outcome, ended early once the level is won or lost
    // or the shot has plainly done nothing.
    void PlayLastShot(const Shot& shot, PlayOutcome& result);
    float CycleHere() const;
    // The first look's plays, in this process.
    PlayOutcome PlayHere(const std::vector<Shot>& shots);
    bool IdleWinsHere(float seconds);
    bool MovesHere();
    // One round of the search after a prefix (played here in the fast search): a winning next
    // shot, or up to `keep` next shots that get further than `reached`, furthest first.
    struct Round {
        std::optional<Shot> win;
        std::vector<std::pair<int, Shot>> partials;
    };
    Round SearchRound(const std::vector<Shot>& prefix, int reached, const std::vector<float>& waits, float angleStep,
                      int keep, int longerWaits);
    // One search try: the shots of `before`, then `shot`, then the time the level needs to end.
    PlayOutcome TryShot(const std::vector<Shot>& before, const Shot& shot);
    // The next shot after `prefix` at every angle `step` apart, after `wait`: empty entries for
    // tries that died. In the fast search the prefix has been played in this process already.
    std::vector<std::optional<PlayOutcome>> TryNextShots(const std::vector<Shot>& prefix, float wait, float step);

    // Runs `play` in copies of this process, each under a log capture: what a copy hands back
    // comes back, and its error lines join ErrorLines(). Empty when the copy died.
    std::vector<std::optional<std::string>> InCopies(int n, const std::function<std::string(int)>& play);
    std::optional<std::string> InCopy(const std::function<std::string()>& play);
    // Runs `setup` once in a copy of its own and then `play` in n copies of that copy: what is
    // shared by the tries is played once. The answers come back in order, empty where a copy died.
    std::vector<std::optional<std::string>> InCopiesAfter(const std::function<void()>& setup, int n,
                                                          const std::function<std::string(int)>& play);
    void AddErrorLine(const std::string& line);

    engine::Scene& _scene;
    int _level;
    int _jobs;
    bool _replayEachTry;
    std::function<void()> _change;  // made to the level after each load (see InChangedLevel)
    std::vector<std::string> _errorLines;
};

}  // namespace tools
