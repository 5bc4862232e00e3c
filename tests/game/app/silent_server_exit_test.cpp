// A remote configuration server that takes the request and never answers does not hold up the
// program's exit: the fetch under way is cancelled as the services stop.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "game/app/program_run.h"
#include "testkit/http_test_server.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

TEST(SilentServerExitTest, TheProgramEndsWhileTheFetchWouldStillWait) {
    testkit::HttpTestServer server;
    ASSERT_TRUE(server.Running());
    server.Serve("/config.json", {200, "{}", 60000});
    testkit::TempDir dir;
    // At a window (SDL's off-screen one), so the second of play is one of real time, in which the
    // request surely reaches the server.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto start = std::chrono::steady_clock::now();
    ProgramResult r = RunProgram(
        {"--data-dir", (dir / "data").string(), "--seconds", "1", "--remote-config", server.Url("/config.json")});
    const auto took = std::chrono::steady_clock::now() - start;
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(server.Requests("/config.json"), 1) << "the fetch was under way at the exit";
    // The fetch's own time-out is 15 s; the second of play, the launch and the exit take far less.
    EXPECT_LT(took, std::chrono::seconds(6));
}

}  // namespace
}  // namespace app::test
