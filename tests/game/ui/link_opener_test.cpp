/*
 * Runs a table of addresses through LinkOpener with a backend that records what it is given,
 * checking that just the http and https ones that name a host and hold no blank or line break get
 * through, then repeats one call with an empty backend.
 */
#include "ui/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace game::test {
namespace {

TEST(LinkOpenerTest, OnlyWebAddressesReachTheDesktop) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    std::vector<std::string> handed;
    LinkOpener::SetBackend([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LinkOpener::Open(c.url), c.opened);
    }
    // Two of the eight cases are opened; the other six must each leave one refusal line.
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(log.Count("LINK: refused to open a non-web address"), 6);

    // Without a desktop (headless) the address is only logged.
    LinkOpener::SetBackend({});
    EXPECT_TRUE(LinkOpener::Open("https://example.org/rate"));
    EXPECT_TRUE(log.Contains("LINK: open https://example.org/rate"));
}

}  // namespace
}  // namespace game::test
