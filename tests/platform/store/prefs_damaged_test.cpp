// How the store opens files it cannot use: damaged ones are set aside and replaced by a fresh store,
// files it merely cannot reach are left alone.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/prefs_store.h"
#include "testkit/temp_dir.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::TempDir;
using testkit::WriteBytes;

std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string Garbage(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Each case leaves a file under the store's name that it must not trust.
const DamageCase DamageCases[] = {
    {"garbage bytes", [](const fs::path& file) { WriteBytes(file, Garbage(8192)); }},
    {"another program's database",
     [](const fs::path& file) {
         Exec(file, "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT INTO prefs VALUES ('x', 1)");
     }},
    {"store with a broken page",
     [](const fs::path& file) {
         {
             auto prefs = PrefsStore::Open(file);
             for (int i = 0; i < 200; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
         }
         std::string bytes = ReadBytes(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         for (size_t i = 2 * 4096; i < 2 * 4096 + 64; ++i) bytes[i] = '\xff';
         WriteBytes(file, bytes);
     }},
};

TEST(PrefsStoreDamaged, DamagedFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    for (const auto& damage : DamageCases) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        ASSERT_NO_FATAL_FAILURE(damage.make(file));
        const std::string original = ReadBytes(file);

        engine::LogCapture log;
        auto prefs = PrefsStore::Open(file);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 1);
        EXPECT_TRUE(prefs->All().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("PREFS: " + file.string() + " is damaged")) << log.Lines()[0];
        EXPECT_TRUE(log.Contains("moved aside to " + file.string() + ".damaged-")) << log.Lines()[0];

        auto copies = DamagedCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the copy differs from the damaged file";

        // The fresh store is a real one: it keeps what is set, and opening it again moves nothing.
        prefs->SetInt("LastLevelKey", 4);
        prefs.reset();
        prefs = PrefsStore::Open(file);
        EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 4);
        EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
    }
}

// SQLite would delete a write-ahead log that it finds beside a fresh database, and that log may be
// the only copy of the newest values; it moves with the damaged file, and a second damage in the
// same second gets a name of its own.
TEST(PrefsStoreDamaged, EveryDamagedCopyAndItsLogAreKept) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    const std::string wal = Garbage(100) + "log";
    WriteBytes(file, Garbage(4096));
    WriteBytes(fs::path(file.string() + "-wal"), wal);

    engine::LogCapture log;
    ASSERT_TRUE(PrefsStore::Open(file));
    WriteBytes(file, "not a database either");
    ASSERT_TRUE(PrefsStore::Open(file));

    // Names depend on the clock, so the copies are told apart by what they hold.
    std::map<std::string, fs::path> byContent;
    for (const auto& copy : DamagedCopies(dir.Path())) byContent[ReadBytes(copy)] = copy;
    ASSERT_EQ(byContent.size(), 3u);
    ASSERT_TRUE(byContent.count(Garbage(4096)) && byContent.count(wal) && byContent.count("not a database either"));
    EXPECT_EQ(byContent[wal].string(), byContent[Garbage(4096)].string() + "-wal");
    EXPECT_NE(byContent["not a database either"].string().find(".damaged-"), std::string::npos);
    EXPECT_EQ(log.Lines().size(), 2u);
}

// A sound file that another program holds locked is not damage: moving it aside would lose the
// player's progress. Open gives up with an error line and leaves the file as it is.
TEST(PrefsStoreDamaged, LockedFileIsLeftInPlace) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
        SQLITE_OK);

    engine::LogCapture log;
    std::string whyNone;
    EXPECT_FALSE(PrefsStore::Open(file, &whyNone));
    EXPECT_TRUE(log.Contains("PREFS: cannot open " + file.string() +
                             ": another program holds it locked (waited 2 s); progress made in this run "
                             "cannot be saved"))
        << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(whyNone, "another program holds it locked");
    EXPECT_TRUE(DamagedCopies(dir.Path()).empty());

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A lock held for a moment at start (a backup, a database browser) is waited for, so the run keeps
// the player's progress instead of starting on an empty store.
TEST(PrefsStoreDamaged, ALockReleasedSoonIsWaitedFor) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT "
                           "ROWID; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('LastLevelKey', 'int', 12)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The other program's own pace: it lets go after 0.6 s, longer than a set's wait.
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    engine::LogCapture log;
    std::string whyNone;
    auto prefs = PrefsStore::Open(file, &whyNone);
    holder.join();
    sqlite3_close(other);
    ASSERT_TRUE(prefs) << whyNone;
    EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 12);
    EXPECT_TRUE(prefs->NotKeptReason().empty());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

TEST(PrefsStoreDamaged, UnusablePathGivesNoStoreAndAnErrorLine) {
    TempDir dir;
    WriteBytes(dir / "file", "x");
    for (const fs::path& file : {dir.Path(), dir / "file/prefs.db"}) {
        SCOPED_TRACE(file.string());
        engine::LogCapture log;
        EXPECT_FALSE(PrefsStore::Open(file));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].rfind("PREFS: cannot", 0), 0u) << log.Lines()[0];
    }
    EXPECT_EQ(ReadBytes(dir / "file"), "x");
}

}  // namespace
}  // namespace store
