#pragma once
// The soak's player: the real game booted in this process, each chosen level played with random
// presses, drags and releases for its share of simulated time. Progress and figures go to `report`
// as lines "SOAK <word> ..." that the soak's parent reads.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace soak {

struct PlayPlan {
    std::vector<int> levels;
    double minutesPerLevel = 1;
    uint32_t seed = 1;
    std::filesystem::path dataFolder;  // a fresh folder for the preferences and analytics files
};

// Returns the process status to exit with: 0, or 1 when the game could not start.
int PlayRandomly(const PlayPlan& plan, std::FILE* report);

// The resident set of this process in kilobytes (0 when it cannot be read).
long ResidentKilobytes();

}  // namespace soak
