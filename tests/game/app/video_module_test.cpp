// The video decoder is a module the game loads on its first clip: a run that plays none never
// maps FFmpeg, and a game whose module is missing says so once and refuses its clips.

#include "platform/services/video_module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/store/json_record.h"
#include "platform/store/prefs_store.h"
#include "program_run.h"
#include "services/ads_infor.h"
#include "services/qv_crossinstall.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

constexpr int LimitSeconds = 30;

// A data folder whose promotion has one clip cached, as a FIFO: the main menu's panel checks it,
// which needs the decoder, and the check fails at once without reading anything.
fs::path DataWithAClip(const testkit::TempDir& dir) {
    fs::path data = dir / "data";
    auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
    store->SetInt(game::QVcrossinstall::CROSS_TOTAL, 1);
    game::AdsInfor record(1, "https://clips.example/one.mp4", "https://store.example/one", "Game One");
    store->SetString(std::string(game::QVcrossinstall::CROSS_INFO) + "0", store::JsonRecord::Write(record));
    store->SetInt("FirstOpenKey", 0);
    ::mkfifo((data / "cache1.mp4").c_str(), 0600);
    return data;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(VideoModuleTest, OnlyARunWithAClipLoadsTheModuleAndFFmpeg) {
    testkit::TempDir dir;
    // The dynamic loader names every library it maps.
    const std::vector<EnvChange> loaderLog{{"LD_DEBUG", "files"}};
    ProgramResult plain =
        RunProgram({"--headless", "--offline", "--seconds", "1", "--data-dir", (dir / "plain").string()}, std::nullopt,
                   loaderLog, LimitSeconds);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_NE(plain.err.find("libSDL2"), std::string::npos) << "no loader log to read";
    EXPECT_EQ(plain.err.find(services::video_module::FileName), std::string::npos);
    EXPECT_EQ(plain.err.find("libavformat"), std::string::npos);

    ProgramResult clip =
        RunProgram({"--headless", "--offline", "--seconds", "3", "--data-dir", DataWithAClip(dir).string()},
                   std::nullopt, loaderLog, LimitSeconds);
    ASSERT_EQ(clip.status, 0) << clip.err;
    EXPECT_NE(clip.err.find(services::video_module::FileName), std::string::npos);
    EXPECT_NE(clip.err.find("libavformat"), std::string::npos);
    EXPECT_NE(clip.err.find("VIDEO: cache1.mp4: the file is a FIFO, not a regular file"), std::string::npos)
        << clip.err;
}

TEST(VideoModuleTest, WithoutTheModuleClipsAreRefusedWithOneLine) {
    testkit::TempDir dir;
    // The program alone, without the module beside it.
    const fs::path alone = dir / "drommeldash";
    fs::copy_file(DD_GAME_BINARY, alone);
    ProgramResult r =
        RunProgram({"--headless", "--offline", "--seconds", "3", "--data-dir", DataWithAClip(dir).string()},
                   std::nullopt, {}, LimitSeconds, alone.string());
    ASSERT_FALSE(r.timedOut) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "VIDEO: no video module (drommeldash-video.so): not found; clips are not played"), 1u)
        << r.err;
    EXPECT_EQ(r.err.find("FIFO"), std::string::npos) << "checked without a decoder";
}

// As `cmake --install` and the Debian package lay it out: the program in bin/ (or games/), the module
// in ../lib/drommeldash.
TEST(VideoModuleTest, AnInstalledProgramFindsTheModuleInItsLibFolder) {
    testkit::TempDir dir;
    const fs::path module = fs::path(DD_GAME_BINARY).parent_path() / services::video_module::FileName;
    for (const char* binFolder : {"bin", "games"}) {
        SCOPED_TRACE(binFolder);
        const fs::path stage = dir / binFolder;
        fs::create_directories(stage / binFolder);
        fs::create_directories(stage / "lib" / "drommeldash");
        fs::copy_file(DD_GAME_BINARY, stage / binFolder / "drommeldash");
        fs::copy_file(module, stage / "lib" / "drommeldash" / services::video_module::FileName);
        testkit::TempDir data;
        ProgramResult r =
            RunProgram({"--headless", "--offline", "--seconds", "3", "--data-dir", DataWithAClip(data).string()},
                       std::nullopt, {}, LimitSeconds, (stage / binFolder / "drommeldash").string());
        ASSERT_FALSE(r.timedOut) << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("no video module"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("VIDEO: cache1.mp4: the file is a FIFO, not a regular file"), std::string::npos)
            << "the decoder checked the clip:\n"
            << r.err;
    }
}

}  // namespace
}  // namespace app::test
