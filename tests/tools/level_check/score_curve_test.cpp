// The checker's view of the difficulty curve: where the levels stay on one plateau too long.

#include "score_curve.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

std::vector<LevelScore> From(int first, std::vector<float> scores) {
    std::vector<LevelScore> out;
    for (float s : scores) out.push_back({first++, s});
    return out;
}

TEST(ScoreCurve, FlatRunsAreToldOnceAtTheirLongest) {
    struct Case {
        const char* what;
        std::vector<LevelScore> scores;
        std::vector<std::pair<int, int>> runs;
    };
    std::vector<LevelScore> gap = From(1, {1, 1, 1});
    for (LevelScore s : From(5, {1, 1, 1})) gap.push_back(s);
    const Case cases[] = {
        {"five alike are allowed", From(1, {1, 1, 1, 1, 1, 3}), {}},
        {"six alike are not", From(1, {1, 1, 1, 1, 1, 1, 3}), {{1, 6}}},
        // The band is closed: one point apart, as printed, is within it.
        {"exactly one point apart", From(3, {1.0f, 1.0f, 1.0f, 1.0f, 1.8f, 1.0f, 2.0f, 2.2f}), {{3, 9}}},
        {"a tenth over the band breaks it", From(1, {1.0f, 1.0f, 1.0f, 2.1f, 1.0f, 1.0f}), {}},
        // 2..8 and 3..8 both run long; only the first is told, the shorter inside it is not.
        {"overlapping runs", From(1, {5, 2, 2, 2, 2, 2, 2, 2, 6}), {{2, 8}}},
        {"two plateaus", From(1, {1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4}), {{1, 6}, {7, 12}}},
        // A run that slides: 1..6 within 1.0-2.0, then 3..8 within 2.0-3.0 reaches further.
        {"a slow climb", From(1, {1, 1, 2, 2, 2, 2, 3, 3}), {{1, 6}, {3, 8}}},
        {"a level missing ends a run", gap, {}},
        {"told in level order whatever the input order", {{6, 1}, {1, 1}, {3, 1}, {2, 1}, {5, 1}, {4, 1}}, {{1, 6}}},
    };
    for (const Case& c : cases) {
        std::vector<FlatRun> runs = FlatRuns(c.scores);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].first, c.runs[i].first) << c.what;
            EXPECT_EQ(runs[i].last, c.runs[i].second) << c.what;
        }
    }
}

TEST(ScoreCurve, ARunIsDescribedWithItsLevelsAndScores) {
    std::vector<FlatRun> runs = FlatRuns(From(3, {1.0f, 1.04f, 1.0f, 1.0f, 1.8f, 1.0f, 1.96f}));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Describe(runs[0]),
              "levels 3 to 9 lie within one point of each other (scores 1.0 to 2.0): more than 5 in a row");
}

}  // namespace
}  // namespace tools
