#pragma once
// The difficulty curve over the levels: it should rise, with rests. A long stretch of levels that
// are all about as hard as each other is a plateau the player tires of.

#include <string>
#include <vector>

namespace tools {

struct LevelScore {
    int level = 0;
    float score = 0;  // as --report prints it, to a tenth
};

// A stretch of consecutive levels whose scores all lie within FlatBand of each other.
struct FlatRun {
    int first = 0, last = 0;
    float low = 0, high = 0;
};

constexpr int LongestFlatRun = 5;  // levels in a row allowed within the band
constexpr float FlatBand = 1.0f;   // score points

// The stretches of more than LongestFlatRun consecutive level numbers whose scores lie within
// FlatBand, each at its longest and told once (a stretch inside one already told is not told
// again). A gap in the numbers (a level unscored) ends a stretch.
std::vector<FlatRun> FlatRuns(std::vector<LevelScore> scores);

// "levels 3 to 9 lie within one point of each other (scores 1.0 to 2.0): more than 5 in a row"
std::string Describe(const FlatRun& run);

}  // namespace tools
