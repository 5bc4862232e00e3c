// Every trap and prop template loads cleanly: no unknown component or field, no broken
// reference, no skeleton that fails to load, and nothing complains in its first frames.
#include <gtest/gtest.h>

#include <string>

#include "traps_fixture.h"

namespace game::test {
namespace {

class TemplatesTest : public TrapsFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TemplatesTest, LoadsAndRunsWithoutALogLine) {
    engine::Object* o = Spawn(GetParam(), {0, 4});
    ASSERT_NE(o, nullptr);
    // Inactive parts (a bomb's blast, a box's break) are woken too, as the game shows them.
    for (engine::Object* c : o->Children()) c->SetActive(true);
    Advance(0.2f);
    std::string lines;
    for (const auto& l : log.Lines()) lines += l + "\n";
    EXPECT_TRUE(log.Lines().empty()) << lines;
}

INSTANTIATE_TEST_SUITE_P(Objects, TemplatesTest,
                         ::testing::Values("Objects/Bomb", "Objects/Laser", "Objects/Stone", "Objects/Spikes",
                                           "Objects/Axe", "Objects/Switch", "Objects/Conveyor",
                                           "Objects/ShuttlingPlatform", "Objects/MovingTrap",
                                           "Objects/TurningPlatform", "Objects/Box", "Objects/Chain",
                                           "Objects/Truckle"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace game::test
