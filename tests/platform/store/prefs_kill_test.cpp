// A game killed while it writes its preferences loses nothing it had already set, and leaves a file
// SQLite finds sound. A child process sets values through the store in a loop and reports each one
// over a pipe once its set has returned; it is SIGKILLed at a random moment (while opening, writing
// or in between), and the next open must hold every reported value.
//
// The suite runs a few dozen kills; DD_KILL_ROUNDS=500 runs more:
//   DD_KILL_ROUNDS=500 test_store --gtest_filter='PrefsKill*'

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/prefs_store.h"
#include "testkit/temp_dir.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using testkit::TempDir;

constexpr int DefaultRounds = 30;
constexpr int64_t KeyCount = 16;
constexpr int MaxDelayMs = 30;

// Every value is a count that only grows; its number picks the key and the kind of value, so the
// parent knows from a number alone what was set where.
std::string KeyFor(int64_t count) {
    bool text = (count / KeyCount) % 2 == 1;
    return (text ? "s" : "i") + std::to_string(count % KeyCount);
}

[[noreturn]] void WriteUntilKilled(const fs::path& file, int64_t first, int reportFd) {
    // Only the error lines of the store could say why a set failed; the parent sees the exit code.
    auto store = PrefsStore::Open(file);
    if (!store) ::_exit(3);
    for (int64_t count = first; count < first + 1000000; ++count) {
        std::string key = KeyFor(count);
        try {
            if (key[0] == 'i')
                store->SetInt(key, static_cast<int32_t>(count));
            else
                store->SetString(key, std::to_string(count));
        } catch (const StoreError&) {
            ::_exit(4);
        }
        if (::write(reportFd, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count))) ::_exit(5);
    }
    ::_exit(0);
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

int Rounds() {
    const char* env = std::getenv("DD_KILL_ROUNDS");
    int rounds = env ? std::atoi(env) : 0;
    return rounds > 0 ? rounds : DefaultRounds;
}

TEST(PrefsKillTest, EveryReportedValueSurvivesASigkill) {
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMs(0, MaxDelayMs);

    std::map<std::string, int64_t> reported;  // the last value reported under each key
    int64_t next = 1;
    int kills = 0, killedWhileWriting = 0;
    int64_t reportedSets = 0, valuesChecked = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(file, next, fds[1]);
        }
        ::close(fds[1]);

        int64_t last = next - 1;
        // Reads reports until the deadline (none: until the pipe closes).
        auto readReports = [&](std::optional<std::chrono::steady_clock::time_point> deadline) {
            for (;;) {
                int timeoutMs = -1;
                if (deadline) {
                    auto left =
                        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
                    if (left.count() <= 0) return;
                    timeoutMs = static_cast<int>(left.count());
                }
                pollfd p{fds[0], POLLIN, 0};
                if (::poll(&p, 1, timeoutMs) <= 0) return;
                int64_t count = 0;
                // Reports are smaller than a pipe's atomic write, so none arrives cut in two.
                if (::read(fds[0], &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count))) return;
                EXPECT_EQ(count, last + 1) << "reports come in order";
                last = count;
                reported[KeyFor(count)] = count;
                ++reportedSets;
            }
        };
        // Odd rounds kill at any moment from the fork on, the store's opening included. Even rounds
        // first wait for the writer's first report, however slow it is to start on a busy machine,
        // so that kills land while values are being written on every machine.
        if (round % 2 == 0) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (last < next && std::chrono::steady_clock::now() < giveUp)
                readReports(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
            EXPECT_GE(last, next) << "the writer reported no value in 30 s";
        }
        readReports(std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random)));
        const bool wroteSome = last >= next;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        readReports(std::nullopt);  // what was reported before the kill is still in the pipe
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << WEXITSTATUS(status);
        ++kills;
        if (wroteSome) ++killedWhileWriting;

        if (!fs::exists(file)) continue;  // killed before the store made its file
        ASSERT_EQ(IntegrityCheck(file), "ok");
        engine::LogCapture log;
        auto store = PrefsStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        // Each reported value is there, or the one set the child made after it without living to
        // report it (a set that returned but was not reported yet).
        for (auto& [key, value] : reported) {
            int64_t stored = key[0] == 'i' ? store->GetInt(key, -1) : std::stoll(store->GetString(key, "-1"));
            EXPECT_TRUE(stored == value || stored == last + 1) << key << " holds " << stored << ", reported " << value;
            value = stored;  // an unreported set seen here is what later rounds must keep
            ++valuesChecked;
        }
        // The next child starts past anything this one may have set.
        next = last + 2;
    }
    std::printf("kill test: %d kills (%d while writing), %lld sets reported, %lld stored values checked\n", kills,
                killedWhileWriting, static_cast<long long>(reportedSets), static_cast<long long>(valuesChecked));
    EXPECT_GT(killedWhileWriting, 0) << "no kill landed while values were being written";
}

}  // namespace
}  // namespace store
