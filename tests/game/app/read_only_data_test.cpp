// A data folder the game may not write (a read-only mount, another user's folder): the stored
// preferences are still read and hold for the run, the player is told once (in the log, and on
// the main menu), and the file is not touched.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/prefs_store.h"
#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

using testkit::ReadBytes;

// Permissions do not stop root, so as root the program runs as nobody in a folder only root may
// write; otherwise the folder is made read-only.
std::optional<uid_t> LockFolder(const fs::path& folder) {
    if (::geteuid() == 0) return Nobody;
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    return std::nullopt;
}

ProgramResult RunOn(const fs::path& data) {
    ProgramResult r = RunProgram(
        {"--headless", "--verbose", "--seconds", "0.2", "--data-dir", data.string(), "--dump-prefs"}, LockFolder(data));
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);  // so the folder can be removed
    return r;
}

void ExpectReadAndUntouched(const fs::path& data, const ProgramResult& r, const std::string& before) {
    if (r.status == 126) GTEST_SKIP() << "cannot run the program as another user here";
    fs::path file = data / "prefs.sqlite3";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("LastLevelKey\tint\t12\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("SoundKey\tint\t0\n"), std::string::npos) << r.out;
    // The first launch's own sets live in memory for the run.
    EXPECT_NE(r.out.find("FirstOpenKey\tint\t0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("PREFS: " + file.string() +
                         " is read-only; its values are used for this run, and changes will not be saved"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("in-memory store"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(ReadOnlyDataTest, StoredValuesHoldForTheRunAndTheFileIsLeftAlone) {
    testkit::TempDir dir;
    fs::path data = dir / "data";
    {
        auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetInt("LastLevelKey", 12);
        store->SetInt("SoundKey", 0);
    }
    const std::string before = ReadBytes(data / "prefs.sqlite3");
    ProgramResult r = RunOn(data);
    ExpectReadAndUntouched(data, r, before);
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3-wal"));
}

TEST(ReadOnlyDataTest, TheMainMenuTellsThePlayer) {
    testkit::TempDir dir;
    fs::path data = dir / "data";
    {
        auto store = store::PrefsStore::Open(data / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetInt("FirstOpenKey", 0);  // the main menu opens
    }
    ProgramResult r = RunOn(data);
    if (r.status == 126) GTEST_SKIP() << "cannot run the program as another user here";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("NOTICE: 1 shown on the main menu"), std::string::npos) << r.err;
}

TEST(ReadOnlyDataTest, ValuesStillInTheWriteAheadLogAreRead) {
    testkit::TempDir dir;
    fs::path live = dir / "live";
    fs::path data = dir / "data";
    fs::create_directories(data);
    // A copy taken while the game ran: the newest values are in the log, not yet in the file.
    auto store = store::PrefsStore::Open(live / "prefs.sqlite3");
    ASSERT_TRUE(store);
    store->SetInt("LastLevelKey", 12);
    store->SetInt("SoundKey", 0);
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::copy_file(live / (std::string("prefs.sqlite3") + suffix), data / (std::string("prefs.sqlite3") + suffix));
    ASSERT_GT(fs::file_size(data / "prefs.sqlite3-wal"), 0u);
    const std::string before = ReadBytes(data / "prefs.sqlite3");
    ProgramResult r = RunOn(data);
    ExpectReadAndUntouched(data, r, before);
}

}  // namespace
}  // namespace app::test
