// Parsed documents are kept across level loads, and read again once their file changes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/file_cache.h"
#include "platform/engine/resources.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

class ResourcesCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = Resources::Root();
        std::filesystem::create_directories(dir / "levels");
        Resources::SetRoot(dir.Path());
    }
    void TearDown() override { Resources::SetRoot(_oldRoot); }

    testkit::TempDir dir;
    std::filesystem::path _oldRoot;
};

TEST_F(ResourcesCacheTest, ADocumentOutlivesItsUsersAndIsReadAgainWhenItsFileChanges) {
    const auto file = dir / "levels/Level_1.json";
    testkit::WriteBytes(file, R"({"n": 1})");
    const nlohmann::ordered_json* first = Resources::LoadJson("Levels/Level_1").get();
    ASSERT_NE(first, nullptr);
    // Nothing holds it any more, and a level change trims the cache: it is still there.
    Resources::UnloadUnused();
    auto again = Resources::LoadJson("Levels/Level_1");
    EXPECT_EQ(again.get(), first) << "parsed again";

    // Saved anew (the same size, a later time, as an editor that changes one digit does).
    testkit::WriteBytes(file, R"({"n": 2})");
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    auto changed = Resources::LoadJson("Levels/Level_1");
    ASSERT_TRUE(changed);
    EXPECT_EQ((*changed)["n"], 2);
    EXPECT_EQ((*again)["n"], 1) << "a holder keeps what it was given";

    // Gone: an error, not the old document.
    std::filesystem::remove(file);
    EXPECT_EQ(Resources::LoadJson("Levels/Level_1"), nullptr);
}

TEST(FileCacheTest, TrimDropsTheLeastRecentlyUsedOfWhatNobodyHolds) {
    testkit::TempDir dir;
    FileCache<int> cache(10);  // bytes of files
    auto put = [&](const std::string& name, int bytes) {
        auto file = dir / name;
        testkit::WriteBytes(file, std::string(static_cast<size_t>(bytes), 'x'));
        auto value = std::make_shared<const int>(bytes);
        cache.Put(name, FileCacheBase::StampOf(file), value);
        return value;
    };
    put("a", 4);
    auto held = put("b", 4);
    put("c", 4);
    ASSERT_NE(cache.Find("a", dir / "a"), nullptr);  // a is now the most recently used
    cache.Trim();  // 12 bytes over a budget of 10: c goes (b is held, a was used last)
    EXPECT_NE(cache.Find("a", dir / "a"), nullptr);
    EXPECT_NE(cache.Find("b", dir / "b"), nullptr);
    EXPECT_EQ(cache.Find("c", dir / "c"), nullptr);
    EXPECT_EQ(cache.Bytes(), 8u);
    // Once b is let go, a larger newcomer pushes out the oldest until the rest fits.
    held.reset();
    put("d", 9);
    cache.Trim();
    EXPECT_LE(cache.Bytes(), 10u);
    EXPECT_NE(cache.Find("d", dir / "d"), nullptr) << "the newest stays";
}

}  // namespace
}  // namespace engine
