// Esc on the main menu, then Esc again: the program ends there, as a player's window would close,
// and nothing scripted after it runs.

#include <gtest/gtest.h>

#include <string>

#include "platform/store/prefs_store.h"
#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

TEST(QuitRunTest, EscTwiceOnTheMenuEndsTheRun) {
    testkit::TempDir dir;
    {
        auto store = store::PrefsStore::Open(dir / "data" / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetInt("FirstOpenKey", 0);  // not the first launch: the main menu opens
    }
    testkit::WriteBytes(dir / "script.txt", "0.5 key Escape\n0.8 key Escape\n3 tap PlayButton\n");
    ProgramResult r = RunProgram({"--headless", "--verbose", "--data-dir", (dir / "data").string(), "--seconds", "60",
                                  "--script", (dir / "script.txt").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("QUIT: asked whether to quit"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("QUIT: the player quit"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Load Level"), std::string::npos) << "the run went on after the quit:\n" << r.err;
}

}  // namespace
}  // namespace app::test
