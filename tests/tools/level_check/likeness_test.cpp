// How alike two levels are: the same whichever comes first, and 1 for a level and itself.

#include <gtest/gtest.h>

#include "level_variety.h"

namespace tools {
namespace {

Signature Level(int n, std::vector<Place> zombies, std::vector<float> angles) {
    Signature s;
    s.level = n;
    s.mechanics = {"hostage", "bomb"};
    s.hostage = Place{1, 0};
    s.zombies = std::move(zombies);
    s.angles = std::move(angles);
    s.timed.assign(s.angles.size(), false);
    return s;
}

TEST(LikenessTest, IsTheSameBothWaysRound) {
    // Matched greedily from the first level, zombie by zombie, these pairs came out differently
    // each way round: (0,0) takes (0.9,0) from (1,0), which is left with (3,0).
    const Signature a = Level(4, {{0, 0}, {1, 0}}, {-28});
    const Signature b = Level(7, {{0.9f, 0}, {3, 0}}, {-30});
    const Signature c = Level(9, {{0.9f, 0}, {3, 0}, {-2, 1}}, {-30, 10});
    for (auto [x, y] : {std::pair{&a, &b}, {&a, &c}, {&b, &c}}) EXPECT_FLOAT_EQ(Likeness(*x, *y), Likeness(*y, *x));
    EXPECT_FLOAT_EQ(Likeness(a, a), 1.0f);
    // The closest matching counts: (0,0)-(0.9,0) and (1,0)-(3,0) beat (1,0)-(0.9,0) and (0,0)-(3,0).
    EXPECT_GT(Likeness(a, b), Likeness(Level(4, {{0, 0}, {1, 0}}, {-28}), Level(7, {{0.9f, 0}, {9, 0}}, {-30})));
}

TEST(LikenessTest, NearCopiesAreNamedOnceAPair) {
    const Signature a = Level(4, {{0, 0}}, {-28});
    Signature b = a;
    b.level = 5;
    Signature far = Level(6, {{-3, 4}}, {60});
    far.mechanics = {"hostage", "mirror"};
    std::vector<std::string> lines = NearCopies({a, b, far});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("levels 4 and 5 are near-copies"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tools
