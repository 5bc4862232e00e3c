/*
 * Finds long stretches of neighbouring levels with nearly equal scores and words them for a
 * report. FlatRuns sorts its own copy by level, then grows a stretch from each level in turn,
 * comparing in whole tenths.
 */
#include "score_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tools {

namespace {

// Scores are compared as printed, so that 1.0 and 2.0 are one point apart however they were summed.
float Tenths(float score) {
    return std::round(score * 10.0f);
}

}  // namespace

std::vector<FlatRun> FlatRuns(std::vector<LevelScore> scores) {
    std::sort(scores.begin(), scores.end(), [](const LevelScore& a, const LevelScore& b) { return a.level < b.level; });
    std::vector<FlatRun> runs;
    int toldUpTo = 0;  // the last level of the last run told
    for (size_t i = 0; i < scores.size(); ++i) {
        float low = Tenths(scores[i].score), high = low;
        size_t j = i;
        while (j + 1 < scores.size() && scores[j + 1].level == scores[j].level + 1) {
            float next = Tenths(scores[j + 1].score);
            // The whole spread counts, not the step from the last level: with low 10 and high 18,
            // a next of 21 spreads 11 tenths and ends the stretch.
            if (std::max(high, next) - std::min(low, next) > FlatBand * 10.0f) break;
            low = std::min(low, next);
            high = std::max(high, next);
            ++j;
        }
        // If 3 to 9 was told, the stretch from 4 also ending at 9 is skipped, but one from 4 to 10
        // is told, overlapping the first.
        if (static_cast<int>(j - i) + 1 > LongestFlatRun && scores[j].level > toldUpTo) {
            runs.push_back({scores[i].level, scores[j].level, low / 10.0f, high / 10.0f});
            toldUpTo = scores[j].level;
        }
    }
    return runs;
}

std::string Describe(const FlatRun& run) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "levels %d to %d lie within one point of each other (scores %.1f to %.1f): more than %d in a row",
                  run.first, run.last, run.low, run.high, LongestFlatRun);
    return buf;
}

}  // namespace tools
