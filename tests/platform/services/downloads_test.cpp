// Downloads against the test server: a few at a time through one pool whatever the length of the
// list, each body streamed to its .part file rather than held, a link in the data folder never
// written through, and a request that a silent server would hold ends at once when cancelled.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/services/download_pool.h"
#include "platform/services/file_download.h"
#include "platform/services/http_client.h"
#include "platform/services/remote_config.h"
#include "testkit/http_test_server.h"
#include "testkit/temp_dir.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

template <class F>
bool WaitFor(F done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto until = Clock::now() + limit;
    while (!done() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return done();
}

TEST(ServicesDownloads, ALongListOfEndlessBodiesGoesAFewAtATimeAndEachStreamsToItsPartFile) {
    testkit::HttpTestServer server;
    ASSERT_TRUE(server.Running());
    server.Serve("/endless.mp4", {200, std::string(64 * 1024, 'z'), 0, -1, true});
    testkit::TempDir dir;
    HttpOptions options;
    options.maxBytes = 2u << 20;
    std::vector<std::unique_ptr<FileDownload>> list;
    for (int i = 0; i < 12; ++i)
        list.push_back(std::make_unique<FileDownload>(server.Url("/endless.mp4"),
                                                      dir / ("cache" + std::to_string(i) + ".mp4"), options));
    for (auto& d : list) {
        ASSERT_TRUE(WaitFor([&] { return d->Done(); })) << d->Target();
        EXPECT_EQ(d->Error(), "larger than 2097152 bytes");
    }
    EXPECT_EQ(server.Requests("/endless.mp4"), 12);
    // The pool's own count is exact. The server counts a connection the client has closed until it
    // reads its end, which on a busy machine can lag behind a few next ones; without the pool all
    // twelve would be open at once.
    EXPECT_LE(DownloadPool::Get().MostThreads(), DownloadPool::Workers);
    EXPECT_LE(server.MostAtOnce(), 2 * DownloadPool::Workers) << "a few connections at a time, not one per record";
    EXPECT_TRUE(fs::is_empty(dir.Path())) << "no clip and no .part file is left of a failed download";

    // The body is on disk as it comes, long before the answer ends; going away stops it at once.
    options.maxBytes = 1u << 30;
    auto big = std::make_unique<FileDownload>(server.Url("/endless.mp4"), dir / "big.mp4", options);
    std::error_code ec;
    ASSERT_TRUE(WaitFor([&] { return fs::file_size(dir / "big.mp4.part", ec) > (4u << 20) && !ec; }));
    EXPECT_FALSE(big->Done());
    auto start = Clock::now();
    big.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(dir / "big.mp4.part"));
}

TEST(ServicesDownloads, ALinkWhereTheClipOrItsPartFileBelongsIsNeverWrittenThrough) {
    testkit::HttpTestServer server;
    server.Serve("/clip.mp4", {200, "clip bytes"});
    testkit::TempDir outside, dir;
    testkit::WriteBytes(outside / "kept", "outside");
    for (const char* link : {"cache1.mp4.part", "cache1.mp4"}) {
        SCOPED_TRACE(link);
        fs::remove(dir / "cache1.mp4.part");
        fs::remove(dir / "cache1.mp4");
        fs::create_symlink(outside / "kept", dir / link);
        FileDownload d(server.Url("/clip.mp4"), dir / "cache1.mp4", {});
        ASSERT_TRUE(WaitFor([&] { return d.Done(); }));
        EXPECT_NE(d.Error().find("not a regular file but a link; refused"), std::string::npos) << d.Error();
        EXPECT_EQ(testkit::ReadBytes(outside / "kept"), "outside");
        EXPECT_EQ(fs::symlink_status(dir / link).type(), fs::file_type::symlink);
    }
}

TEST(ServicesDownloads, ASilentServerHoldsNeitherACancelledRequestNorTheRemoteConfiguration) {
    testkit::HttpTestServer server;
    server.Serve("/silent", {200, "{}", 60000});
    std::atomic<bool> cancel{false};
    HttpOptions options;
    options.cancel = &cancel;
    HttpResult result;
    std::thread request([&] { result = HttpGet(server.Url("/silent"), options); });
    ASSERT_TRUE(WaitFor([&] { return server.Requests("/silent") == 1; }));
    auto start = Clock::now();
    cancel = true;
    request.join();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cancelled");

    // The remote configuration going away (as at exit) mid-fetch is just as quick.
    auto config = std::make_unique<LocalRemoteConfig>(server.Url("/silent"), 0);
    std::atomic<bool> answered{false};
    config->FetchAsync(0, [&](const TaskResult&) { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return server.Requests("/silent") == 2; }));
    start = Clock::now();
    config.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << "the fetch would have run into its 15 s time-out";
}

}  // namespace
}  // namespace services
