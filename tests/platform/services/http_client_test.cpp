// Web GET against the test server: what counts as a success, and each way a request fails.

#include "platform/services/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/services/file_download.h"
#include "testkit/http_test_server.h"
#include "testkit/temp_dir.h"

namespace services {
namespace {

// Scripts answers on a local test server and checks what HttpGet and FileDownload make of them. A
// request passes the address check and the offline switch before it reaches the installed
// transport, which hands body bytes to a sink. A failure comes back as a result with ok unset, not
// as an exception. The offline switch and the transport are static state on Network, shared by the
// tests, so a test that changes either has to put it back.
TEST(ServicesHttp, OnlyAbsoluteHttpAddressesAreAccepted) {
    for (const char* good : {"http://127.0.0.1:8080/a.mp4", "HTTPS://example.com", "https://a.b/c?d=e"})
        EXPECT_TRUE(IsHttpUrl(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "ftp://a.b/c", "http://", "https:///x", "/cache1.mp4", "http://a b",
                            "javascript:x", ""})
        EXPECT_FALSE(IsHttpUrl(bad)) << bad;
    HttpResult r = HttpGet("file:///etc/hostname");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
}

TEST(ServicesHttp, AnswersAndFaults) {
    testkit::HttpTestServer server;
    ASSERT_TRUE(server.Running());
    server.Serve("/ok", {200, "hello"});
    server.Serve("/big", {200, std::string(5000, 'x')});
    server.Serve("/slow", {200, "late", 3000});
    server.Serve("/cut", {200, std::string(4000, 'y'), 0, 1000});
    server.Serve("/error", {500, "oops"});

    HttpResult ok = HttpGet(server.Url("/ok"));
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.body, "hello");

    HttpOptions capped;
    capped.maxBytes = 4096;
    struct Case {
        const char* path;
        HttpOptions options;
        long status;
    };
    HttpOptions quick;
    quick.totalTimeoutSeconds = 1;
    // The status tells how far a request got. /big sends 5000 bytes against a cap of 4096 and /cut
    // stops after 1000 of its 4000, yet both keep the 200 they began with. /slow answers after 3 s
    // but is given 1 s.
    const Case faults[] = {
        {"/missing", {}, 404}, {"/error", {}, 500}, {"/big", capped, 200}, {"/slow", quick, 0}, {"/cut", {}, 200}};
    for (const Case& c : faults) {
        HttpResult r = HttpGet(server.Url(c.path), c.options);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_FALSE(r.error.empty()) << c.path;
        EXPECT_TRUE(r.body.empty()) << c.path << ": no partial body passes for an answer";
        // A zero in the table means the status is not checked; only /slow uses it.
        if (c.status) {
            EXPECT_EQ(r.status, c.status) << c.path;
        }
    }
}

TEST(ServicesHttp, OfflineEveryRequestFailsAtOnce) {
    testkit::HttpTestServer server;
    server.Serve("/slow", {200, "late", 3000});
    Network::SetOffline(true);
    auto start = std::chrono::steady_clock::now();
    HttpResult r = HttpGet(server.Url("/slow"));
    // Switched back before the checks, since the flag outlives this test.
    Network::SetOffline(false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "offline");
    // The server holds its answer for 3 s, so ending within 1 s shows that nothing waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(server.Requests("/slow"), 0);
}

// The transport is the program's: it sees only checked addresses while the network is on, and a
// program without one (the level tools) gets a reason, not a hang or a crash.
TEST(ServicesHttp, RequestsGoThroughTheInstalledTransport) {
    // Static, so the lambda can use it without a capture; cleared because it keeps its contents if
    // the test is repeated in one process.
    static std::vector<std::string> asked;
    asked.clear();
    Network::UseTransport([](const std::string& url, const HttpOptions&, const BodySink& take) {
        asked.push_back(url);
        // The returned result has empty strings, so the "fake" that HttpGet reports can only have
        // come through this sink.
        take("fake", 4);
        return HttpResult{true, 200, "", ""};
    });
    EXPECT_EQ(HttpGet("http://example.com/a").body, "fake");
    EXPECT_FALSE(HttpGet("ftp://example.com/b").ok);
    Network::SetOffline(true);
    EXPECT_FALSE(HttpGet("http://example.com/c").ok);
    Network::SetOffline(false);
    // One entry for three requests: the ftp address and the offline request never reached the
    // transport.
    EXPECT_EQ(asked, std::vector<std::string>{"http://example.com/a"});

    Network::UseTransport(nullptr);
    HttpResult none = HttpGet("http://example.com/d");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, "this program has no web access");
    testkit::HttpTestServer server;  // puts the game's transport back for the tests after this one
}

TEST(ServicesHttp, ADownloadTakesTheTargetNameOnlyWhenCompleteAndChecked) {
    testkit::HttpTestServer server;
    server.Serve("/whole", {200, "complete clip"});
    server.Serve("/cut", {200, std::string(4000, 'y'), 0, 100});
    server.Serve("/refused", {200, "not a clip"});
    testkit::TempDir dir;
    // Each download ends on a thread of its own, in real time; one that never ends fails here (and
    // is cancelled as it goes out of scope) instead of hanging the test.
    auto ended = [](const FileDownload& d) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!d.Done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Asked again, as the loop may have stopped at the deadline just when the download
        // finished.
        return d.Done();
    };
    {
        // The downloads are destroyed at the end of this block, before the folder is inspected;
        // the server and the folder are declared earlier and so outlive them.
        FileDownload whole(server.Url("/whole"), dir / "a.mp4", {});
        FileDownload cut(server.Url("/cut"), dir / "b.mp4", {});
        // The text the check returns becomes the download's error, and the file does not get its
        // target name.
        FileDownload refused(server.Url("/refused"), dir / "c.mp4", {},
                             [](const std::filesystem::path&) { return std::string("no"); });
        for (const FileDownload* d : {&whole, &cut, &refused})
            ASSERT_TRUE(ended(*d)) << d->Target() << ": the download did not end within 30 s";
        EXPECT_EQ(whole.Error(), "");
        EXPECT_NE(cut.Error(), "");
        EXPECT_EQ(refused.Error(), "no");
    }
    std::ifstream in(dir / "a.mp4");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "complete clip");
    EXPECT_FALSE(std::filesystem::exists(dir / "b.mp4"));
    EXPECT_FALSE(std::filesystem::exists(dir / "c.mp4"));
    // Holds for all three: neither the finished, the cut nor the refused download leaves a .part
    // file.
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) EXPECT_NE(e.path().extension(), ".part");
}

}  // namespace
}  // namespace services
