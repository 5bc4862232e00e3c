// A browser or viewer that never comes is said: the opener missing at once, the opener ending in
// failure (xdg-open's way of saying that nothing took the target) on the main thread later.

#include "platform/services/desktop_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/link_opener.h"
#include "platform/services/service_pump.h"

namespace services::test {
namespace {

// Runs the main thread's queue until `done`, for as long as a hung opener may take to fail the test.
template <class F>
bool PumpUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        MainThread().Drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class DesktopOpenerTest : public ::testing::Test {
protected:
    void TearDown() override {
        DesktopOpener::UseProgram("xdg-open");
        LinkOpener::Use({});
    }
    engine::LogCapture log;
};

TEST_F(DesktopOpenerTest, AStorePageNoBrowserOpensIsAnErrorLine) {
    const std::string url = "https://example.org/store/drommeldash";
    LinkOpener::UseDesktop();

    DesktopOpener::UseProgram("dd-no-such-opener");
    EXPECT_FALSE(LinkOpener::Open(url));
    EXPECT_TRUE(log.Contains("LINK: no browser could be started for " + url));

    // The opener starts, then fails: the line comes on the main thread when it has ended.
    DesktopOpener::UseProgram("false");
    EXPECT_TRUE(LinkOpener::Open(url));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("LINK: no browser opened"); }));
    EXPECT_TRUE(log.Contains("LINK: no browser opened " + url + " (false: it ended with status 1)"));
}

}  // namespace
}  // namespace services::test
