#pragma once
// The checks of one level, in the order a level designer meets them: it loads cleanly, holds an
// archer and zombies to kill, sets nothing off on its own, is not won by waiting, is won by its
// stored hint and by the search; and, judging its design, whether its mechanics matter, whether
// its plan is short and fair, and how hard it is.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace tools {

struct CheckOptions {
    bool play = false;            // play the level (idle, hint, search)
    bool report = false;          // measure the difficulty
    bool writeHints = false;      // store the search's shots as the level's hint
    bool angles = false;          // print what a first shot at each angle does (for level design)
    std::vector<float> tryShots;  // play these angles and print what they did (for level design)
    int jobs = 1;                 // tries played at once, each in a copy of the checking process
    bool replayEachTry = false;   // every try loads the level afresh and plays its whole plan (slow)
    bool design = false;          // the design checks (necessity, fairness, the plan's length) are errors
};

struct LevelResult {
    std::vector<std::string> errors;
    std::string summary;         // the level's line after its number
    std::string mechanics;       // what the level uses, as the contact sheet names it
    std::string signature;       // for the near-copy check across levels (see level_variety.h); empty unplayed
    std::optional<float> score;  // the difficulty of its plan, once measured
};

LevelResult CheckLevel(engine::Scene& scene, int level, const CheckOptions& options);

}  // namespace tools
