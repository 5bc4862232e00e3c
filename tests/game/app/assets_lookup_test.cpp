// Where the program finds its assets: the source tree for a run from the build, beside the binary
// for an installed (or moved, or staged) copy, then the install prefix; DROMMELDASH_ASSETS over all.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

TEST(AssetsLookupTest, CandidatesComeInTheirOrder) {
    testkit::TempDir dir;
    const fs::path source = fs::path(DD_ASSETS_DIR).lexically_normal();
    const fs::path installed = fs::path(DD_INSTALLED_ASSETS_DIR).lexically_normal();
    const fs::path staged = dir / "stage" / "share" / "drommeldash";
    struct Case {
        const char* what;
        fs::path binaryFolder;
        Paths expected;
    };
    const Case cases[] = {
        {"the build's own binary sees the source tree first",
         DD_BUILD_BINARY_DIR,
         {source, (fs::path(DD_BUILD_BINARY_DIR) / DD_BINARY_TO_ASSETS).lexically_normal(), installed}},
        {"an installed copy sees its own share folder, the prefix, then the source tree",
         dir / "stage" / "bin",
         {staged, installed, source}},
        {"the same folder spelled another way", dir / "stage" / "bin" / "." / "", {staged, installed, source}},
        {"a binary that cannot tell where it is", fs::path(), {installed, source}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AssetsCandidates(c.binaryFolder), c.expected);
    }
}

class AssetsFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* env = std::getenv("DROMMELDASH_ASSETS")) _saved = env;
        ::unsetenv("DROMMELDASH_ASSETS");
    }
    void TearDown() override {
        if (_saved.empty())
            ::unsetenv("DROMMELDASH_ASSETS");
        else
            ::setenv("DROMMELDASH_ASSETS", _saved.c_str(), 1);
    }
    static void MakeGame(const fs::path& folder) {
        fs::create_directories(folder / "scenes");
        testkit::WriteBytes(folder / "scenes" / "Main.json", "{}");
    }

private:
    std::string _saved;
};

TEST_F(AssetsFindTest, TheFirstFolderHoldingTheGameWinsAndNoneNamesEveryPlaceLooked) {
    testkit::TempDir dir;
    const fs::path empty = dir / "empty", notGame = dir / "other", game = dir / "game", later = dir / "later";
    fs::create_directories(empty);
    fs::create_directories(notGame / "scenes");  // a folder, but no main scene in it
    MakeGame(game);
    MakeGame(later);

    AssetsChoice c = FindAssets({dir / "missing", empty, notGame, game, later});
    EXPECT_EQ(c.folder, game);
    EXPECT_FALSE(c.fromEnvironment);
    EXPECT_EQ(c.problem, "");

    c = FindAssets({dir / "missing", empty, notGame});
    EXPECT_EQ(c.problem, "no assets folder with scenes/Main.json in " + (dir / "missing").string() + ", " +
                             empty.string() + " and " + notGame.string() +
                             "; reinstall the game, or point DROMMELDASH_ASSETS at the game's assets folder");

    // The variable is the player's word: taken as it is, even over a good folder, and checked later.
    ::setenv("DROMMELDASH_ASSETS", empty.c_str(), 1);
    c = FindAssets({game});
    EXPECT_EQ(c.folder, empty);
    EXPECT_TRUE(c.fromEnvironment);
    EXPECT_EQ(c.problem, "");
    ::setenv("DROMMELDASH_ASSETS", "", 1);
    EXPECT_EQ(FindAssets({game}).folder, game) << "an empty variable is unset";
}

// The program copied out of the build, as an install puts it: it runs on the assets beside it, not
// on the source tree it was built from.
TEST(AssetsLookupTest, AMovedBinaryUsesTheAssetsBesideIt) {
    testkit::TempDir dir;
    const fs::path bin = dir / "stage" / "bin", share = dir / "stage" / "share" / "drommeldash";
    fs::create_directories(bin);
    fs::create_directories(share.parent_path());
    fs::copy_file(DD_GAME_BINARY, bin / "drommeldash");
    fs::copy(DD_ASSETS_DIR, share, fs::copy_options::recursive);
    const std::vector<EnvChange> env = {{"DROMMELDASH_ASSETS", std::nullopt}};
    const std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--seconds", "0.1"};
    const std::string game = (bin / "drommeldash").string();

    ProgramResult r = RunProgram(args, std::nullopt, env, 60, game);
    EXPECT_EQ(r.status, 0) << r.err;

    // A broken font beside it is what the moved binary reports: those are the assets it chose.
    testkit::WriteBytes(share / "fonts" / "DejaVuSans-Bold.ttf", "not a font");
    r = RunProgram(args, std::nullopt, env, 60, game);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ASSETS: the font " + (share / "fonts" / "DejaVuSans-Bold.ttf").string() +
                         " cannot be read as a font"),
              std::string::npos)
        << r.err;

    // The variable overrides the folder beside the binary.
    r = RunProgram(args, std::nullopt, {{"DROMMELDASH_ASSETS", DD_ASSETS_DIR}}, 60, game);
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace app::test
