// A store that another program holds locked (or a full disk) makes every write fail: each
// failure is the store's one error line and the game goes on, the promotion list's arrival
// included, and once the lock is gone the writes land again.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "game/services/services_fixture.h"
#include "save/prefs.h"
#include "services/qv_crossinstall.h"
#include "testkit/http_test_server.h"
#include "testkit/test_clip.h"
#include "ui/rate_controller.h"

namespace game::test {
namespace {

// A second process that holds the store's write lock until released (or until this one ends).
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) {
        // Two pipes link the processes: "ready" carries one byte that says whether the lock was
        // taken, while "release" carries no data and signals by being closed.
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // The connection is opened after the fork, because an SQLite connection must not be
            // carried from one process into another.
            sqlite3* db = nullptr;
            char ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK
                          ? 1
                          : 0;
            if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
            char byte;
            // The read returns 0 once the write end is closed, by Release or by the parent's
            // death. That works only because the child closed its own copy of that end above.
            while (::read(release[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        _release = release[1];
        char ok = 0;
        // This blocks until the child reports, so the lock is settled when the constructor
        // returns. A child that dies first gives end of file, which counts as not holding.
        _holding = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~LockHolder() { Release(); }
    bool Holding() const { return _holding; }
    // The wait for the child's exit means the lock is gone on return. Resetting the pid makes a
    // second call, such as the destructor's, do nothing.
    void Release() {
        if (_pid <= 0) return;
        ::close(_release);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
        _holding = false;
    }

private:
    pid_t _pid = -1;
    int _release = -1;
    bool _holding = false;
};

using StoreLockedTest = ServicesFixture;

TEST_F(StoreLockedTest, APromotionListAndTheRatePromptOnALockedStoreAreOneLineEachAndTheGameGoesOn) {
    testkit::HttpTestServer server;
    ASSERT_TRUE(server.Running());
    std::string clip = testkit::EncodeTestClip((data / "made.mp4").string(), {200, 40, 40});
    ASSERT_FALSE(clip.empty());
    server.Serve("/clip1.mp4", {200, clip});
    WriteConfig(R"({"ad_inhouse": "1-)" + server.Url("/clip1.mp4") + R"(-https://store.example/one-Game One"})");
    // The store is opened and NotFirstLaunch runs before the lock is taken. Launch() would call
    // NotFirstLaunch under the lock, so its steps are written out here.
    auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
    ASSERT_TRUE(store);
    Prefs::Use(std::move(store));
    NotFirstLaunch();

    LockHolder lock(data / "prefs.sqlite3");
    ASSERT_TRUE(lock.Holding());
    InstallServices();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return IndexOf("PREFS: cannot set 'adsInfor0': database is locked") >= 0; }, 30.0f))
        << "the clip's download ends and its record cannot be stored";
    // The file reaches the disk but its record does not, and the success line depends on both.
    EXPECT_EQ(IndexOf("File Saved!"), -1) << "a record that was not stored is not reported saved";
    RateController::SetRateLevel(5);
    Advance(1.0f);

    int crossTotal = 0, ratePrompt = 0, lastResort = 0;
    for (auto& [t, l] : timeline) {
        // Matching by the start of the line counts each key's failures, whatever reason follows.
        crossTotal += l.rfind("PREFS: cannot set 'CROSS_TOTAL'", 0) == 0;
        ratePrompt += l.rfind("PREFS: cannot set 'RateLevelKey'", 0) == 0;
        lastResort += l.rfind("ENGINE: ", 0) == 0;
    }
    EXPECT_EQ(crossTotal, 1);
    EXPECT_EQ(ratePrompt, 1);
    EXPECT_EQ(lastResort, 0) << "each failure is handled where it happens";
    EXPECT_TRUE(std::filesystem::exists(data / "cache1.mp4")) << "the clip itself is on disk";

    lock.Release();
    // The 6 differs from the refused 5, so reading it back cannot be a leftover of the earlier
    // attempt.
    RateController::SetRateLevel(6);
    EXPECT_EQ(RateController::RateLevel(), 6);
}

}  // namespace
}  // namespace game::test
