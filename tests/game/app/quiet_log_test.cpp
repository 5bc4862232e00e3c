// The program's log by default: warnings, errors and one start line naming the version, the
// assets, the data folder and the drivers; --verbose gives every line as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/version.h"
#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string StartLine(const fs::path& data, const std::string& video, const std::string& audio) {
    return std::string("drommeldash ") + Version + ": assets " + fs::path(DD_ASSETS_DIR).lexically_normal().string() +
           ", data " + data.string() + ", video " + video + ", audio " + audio;
}

TEST(QuietLogTest, ADefaultRunSaysOneLineAndVerboseSaysEverything) {
    testkit::TempDir dir;
    const fs::path data = dir / "data";
    const std::vector<EnvChange> env = {{"DROMMELDASH_ASSETS", std::nullopt}};
    // A first launch: level 1 opens, every ad network and service starts and reports.
    ProgramResult r = RunProgram({"--headless", "--data-dir", data.string(), "--seconds", "1"}, std::nullopt, env);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> quiet = Lines(r.err);
    EXPECT_LE(quiet.size(), 3u) << r.err;
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), StartLine(data, "none (headless)", "none (headless)")), 1)
        << r.err;
    EXPECT_EQ(r.out, "");

    r = RunProgram({"--headless", "--verbose", "--data-dir", data.string(), "--seconds", "1"}, std::nullopt, env);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> verbose = Lines(r.err);
    EXPECT_GT(verbose.size(), 3u);
    EXPECT_NE(std::find(verbose.begin(), verbose.end(), "Initialization complete."), verbose.end()) << r.err;
    EXPECT_EQ(std::count(verbose.begin(), verbose.end(), StartLine(data, "none (headless)", "none (headless)")), 1)
        << r.err;
}

TEST(QuietLogTest, WarningsErrorsAndTheDriversStayInTheQuietLog) {
    testkit::TempDir dir;
    const fs::path data = dir / "data";
    const std::string missing = (dir / "no-such-ads.json").string();
    // An unreadable ads file is an error line that the quiet log keeps.
    ProgramResult r = RunProgram({"--headless", "--data-dir", data.string(), "--seconds", "0.2", "--ads", missing},
                                 std::nullopt, {{"DROMMELDASH_ASSETS", std::nullopt}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_LE(Lines(r.err).size(), 3u) << r.err;

    // In a window the line names the drivers SDL chose.
    r = RunProgram(
        {"--data-dir", data.string(), "--seconds", "0.2"}, std::nullopt,
        {{"DROMMELDASH_ASSETS", std::nullopt}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.err);
    EXPECT_NE(std::find(lines.begin(), lines.end(), StartLine(data, "offscreen", "dummy")), lines.end()) << r.err;
    EXPECT_LE(lines.size(), 3u) << r.err;
}

}  // namespace
}  // namespace app::test
