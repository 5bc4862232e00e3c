// Every template the game ships (actors and level objects) loads cleanly: no unknown component or
// field, no broken reference, no skeleton that fails to load, and nothing complains in its first
// frames. The list is the assets folders themselves, so a new template is checked without a line here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "traps_fixture.h"

namespace game::test {
namespace {

// Resource paths ("Objects/Bomb") of every template file in the template folders, sorted.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> out;
    for (const auto& [folder, prefix] : {std::pair{"actors", "Actors/"}, std::pair{"objects", "Objects/"}})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DD_ASSETS_DIR) / folder))
            if (entry.path().extension() == ".json") out.push_back(prefix + entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class TemplatesTest : public TrapsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    static constexpr float StartUpSeconds = 1.0f;
};

TEST_P(TemplatesTest, LoadsAndRunsWithoutALogLine) {
    // The launch's own start-up lines (the services saying they are ready) come first.
    Advance(StartUpSeconds);
    log.Clear();
    engine::Object* o = Spawn(GetParam(), {0, 4});
    ASSERT_NE(o, nullptr);
    // Inactive parts (a bomb's blast, a box's break) are woken too, as the game shows them.
    for (engine::Object* c : o->Children()) c->SetActive(true);
    Advance(0.2f);
    std::string lines;
    for (const auto& l : log.Lines()) lines += l + "\n";
    EXPECT_TRUE(log.Lines().empty()) << lines;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TemplatesTest, ::testing::ValuesIn(ShippedTemplates()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             std::string name = p.param;
                             name.erase(name.find('/'), 1);  // "ObjectsBomb"
                             return name;
                         });

}  // namespace
}  // namespace game::test
