/*
 * Exercises the preferences store through its public calls: typed setters and getters, key lookup,
 * the sorted listing and opening by path. The tests of values, types and keys run on an in-memory
 * store, while those of files work in a temporary folder and open the store again to see what was
 * kept. Reads of stored values pass a default that differs from the value, so a miss cannot pass
 * for a hit. Failure has two forms here: a refused open gives an empty result, and a refused set
 * throws StoreError, both with a log line tagged PREFS.
 */
#include "platform/store/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "testkit/temp_dir.h"

namespace store {
namespace {

using Entry = PrefsStore::Entry;
using testkit::TempDir;

TEST(PrefsStore, AbsentKeysReadAsTheGivenDefault) {
    auto prefs = PrefsStore::OpenInMemory();
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 1);
    // Asking again with another default shows that the first read did not store its own default
    // under the key.
    EXPECT_EQ(prefs->GetInt("LastLevelKey", -7), -7);
    EXPECT_EQ(prefs->GetFloat("TemporaryPlayedAmountKey", 2.5f), 2.5f);
    EXPECT_EQ(prefs->GetString("adsInfor0", "none"), "none");
    EXPECT_FALSE(prefs->HasKey("LastLevelKey"));
    EXPECT_TRUE(prefs->All().empty());
}

TEST(PrefsStore, IntsRoundTripIncludingLimits) {
    auto prefs = PrefsStore::OpenInMemory();
    for (int32_t value :
         {0, 1, -1, 80, -123456, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        prefs->SetInt("n", value);
        EXPECT_EQ(prefs->GetInt("n", 42), value);
    }
}

TEST(PrefsStore, FloatsRoundTripBitForBit) {
    auto prefs = PrefsStore::OpenInMemory();
    using L = std::numeric_limits<float>;
    // 0.1 and 1/3 have no exact binary form, and 16777217 is 2^24 + 1, which a float already
    // rounds to 16777216 before it is stored.
    for (float value : {0.1f, 1.0f / 3.0f, -0.0f, 16777217.0f, L::min(), L::denorm_min(), L::max(), L::lowest(),
                        L::epsilon(), L::infinity(), -L::infinity()}) {
        prefs->SetFloat("f", value);
        float back = prefs->GetFloat("f", 42.0f);
        // Compared as bits because -0.0f == 0.0f holds for floats, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << value;
    }
    // NaN is unequal to itself, so it is checked with isnan outside the loop. SQLite turns a NaN
    // bound as a double into NULL, which makes it a case of its own.
    prefs->SetFloat("f", L::quiet_NaN());
    EXPECT_TRUE(std::isnan(prefs->GetFloat("f", 42.0f)));
}

TEST(PrefsStore, StringsRoundTripWhole) {
    auto prefs = PrefsStore::OpenInMemory();
    // The "de" literal is split off because d and e are hex digits and would be read as part of
    // the \xb8 escape. The count of 10 keeps the text after the NUL; without it the string would
    // end at "nul".
    const std::vector<std::string> values = {"",
                                             "plain",
                                             "tab\tline\nbreak",
                                             "\xc3\xbcnic\xc3\xb8"
                                             "de \xe2\x9c\x93",
                                             std::string("nul\0inside", 10),
                                             R"({"ID":3,"GameUrl":"https://example.org/a?b=1&c='2'"})",
                                             std::string(100000, 'x')};
    for (const auto& value : values) {
        prefs->SetString("s", value);
        EXPECT_EQ(prefs->GetString("s", "default"), value);
    }
}

TEST(PrefsStore, GettersSeeOnlyTheirOwnTypeAndSettersReplaceAnyType) {
    auto prefs = PrefsStore::OpenInMemory();
    engine::LogCapture log;  // another type under a key is an ordinary miss, not an error
    prefs->SetInt("k", 5);
    EXPECT_EQ(prefs->GetFloat("k", 9.5f), 9.5f);
    EXPECT_EQ(prefs->GetString("k", "d"), "d");

    prefs->SetFloat("k", 1.5f);
    EXPECT_EQ(prefs->GetInt("k", -1), -1);
    EXPECT_EQ(prefs->GetFloat("k", 9.5f), 1.5f);

    // A string of digits is still a string: GetInt must give -1, not a parsed 7.
    prefs->SetString("k", "7");
    EXPECT_EQ(prefs->GetInt("k", -1), -1);
    EXPECT_EQ(prefs->GetFloat("k", 9.5f), 9.5f);
    EXPECT_EQ(prefs->GetString("k", "d"), "7");
    EXPECT_TRUE(prefs->HasKey("k"));
    // One entry after three sets of different types: a setter replaces the key's row rather than
    // adding one per type.
    EXPECT_EQ(prefs->All(), (std::vector<Entry>{{"k", "string", "7"}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PrefsStore, KeysAreStoredVerbatim) {
    auto prefs = PrefsStore::OpenInMemory();
    // Quotes would break a statement built by pasting the key into it, and % _ * ? are wildcards
    // to LIKE and GLOB.
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --",          "\"quoted\"",     "a'b\"c", "%_*?", "", " spaced ",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", "LevelStatusKey0"};
    // All keys are set before any is read back, so two keys treated as one would show up as an
    // overwritten index.
    for (size_t i = 0; i < keys.size(); ++i) prefs->SetInt(keys[i], static_cast<int32_t>(i));

    std::vector<std::string> sorted = keys;
    // std::string orders by unsigned bytes, so the listing must too: the key starting with byte
    // 0xd0 comes last, after "a'b\"c".
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> listed;
    for (const auto& entry : prefs->All()) listed.push_back(entry.key);
    EXPECT_EQ(listed, sorted);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(prefs->GetInt(keys[i], -1), static_cast<int32_t>(i)) << keys[i];
}

TEST(PrefsStore, KeyWithNulIsRefusedWithAnErrorLine) {
    auto prefs = PrefsStore::OpenInMemory();
    prefs->SetInt("a", 1);
    const std::string key("a\0b", 3);
    engine::LogCapture log;
    EXPECT_THROW(prefs->SetInt(key, 2), StoreError);
    // A key cut at its NUL would become "a": this read would then give 1, and the set above would
    // have changed "a" to 2.
    EXPECT_EQ(prefs->GetInt(key, -1), -1);
    EXPECT_EQ(prefs->GetInt("a", -1), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("PREFS: cannot set"));
}

TEST(PrefsStore, AllIsSortedByKeyAndRendersEachType) {
    auto prefs = PrefsStore::OpenInMemory();
    prefs->SetInt("b", -3);
    prefs->SetFloat("a", 0.1f);
    prefs->SetString("C", "x\ty");
    prefs->SetFloat("aa", 1e10f);
    prefs->SetFloat("ab", 1.0f / 3.0f);
    prefs->SetInt("ba", std::numeric_limits<int32_t>::min());
    // Byte order puts "C" before "a". Floats are written with enough digits to parse back to the
    // same float, so 1/3 needs 0.33333334 while 0.1 stays short.
    const std::vector<Entry> expected = {{"C", "string", "x\ty"},  {"a", "float", "0.1"},
                                         {"aa", "float", "1e+10"}, {"ab", "float", "0.33333334"},
                                         {"b", "int", "-3"},       {"ba", "int", "-2147483648"}};
    EXPECT_EQ(prefs->All(), expected);
    for (const auto& entry : prefs->All()) {
        if (entry.type == "float") {
            EXPECT_EQ(std::strtof(entry.value.c_str(), nullptr), prefs->GetFloat(entry.key, 0)) << entry.key;
        }
    }
}

TEST(PrefsStore, FileKeepsValuesAcrossReopenAndCreatesItsFolders) {
    TempDir dir;
    const auto file = dir / "data/drommeldash/prefs.db";
    {
        auto prefs = PrefsStore::Open(file);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->File(), file);
        prefs->SetInt("LastLevelKey", 12);
        prefs->SetFloat("TemporaryPlayedAmountKey", 0.7f);
        prefs->SetString("adsInfor0", "{}");
        // A second set of the same key, so four sets leave three entries and the later value, 13,
        // wins.
        prefs->SetInt("LastLevelKey", 13);
    }
    auto prefs = PrefsStore::Open(file);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 13);
    EXPECT_EQ(prefs->GetFloat("TemporaryPlayedAmountKey", 0.0f), 0.7f);
    EXPECT_EQ(prefs->GetString("adsInfor0", ""), "{}");
    EXPECT_EQ(prefs->All().size(), 3u);
}

// A relative name that reads like an SQLite URI must still name a plain file, options and all.
TEST(PrefsStore, NameThatLooksLikeAUriIsAPlainFile) {
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    // The name must start with "file:" to look like a URI, so it is opened relative to the current
    // folder. Read as a URI, mode=memory would leave no file behind.
    std::filesystem::current_path(dir.Path());
    {
        auto prefs = PrefsStore::Open("file:prefs.db?mode=memory");
        ASSERT_TRUE(prefs);
        prefs->SetInt("LastLevelKey", 5);
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::exists(dir / "file:prefs.db?mode=memory"));
    auto reopened = PrefsStore::Open(dir / "file:prefs.db?mode=memory");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("LastLevelKey", 1), 5);
}

// The child sets values and dies without closing anything, as a crash would; the values must be
// in the file already.
TEST(PrefsStore, ALinkWhereTheStoreBelongsIsRefusedAndWhatItPointsAtIsKept) {
    TempDir outside, dir;
    {
        auto real = PrefsStore::Open(outside / "real.sqlite3");
        ASSERT_TRUE(real);
        real->SetInt("LastLevelKey", 7);
    }
    std::filesystem::create_symlink(outside / "real.sqlite3", dir / "prefs.sqlite3");
    engine::LogCapture log;
    EXPECT_FALSE(PrefsStore::Open(dir / "prefs.sqlite3"));
    EXPECT_TRUE(log.Contains("PREFS: cannot open " + (dir / "prefs.sqlite3").string() +
                             ": not a regular file but a link; refused"));
    // symlink_status looks at the link itself; status would follow it and report the regular file
    // behind it.
    EXPECT_EQ(std::filesystem::symlink_status(dir / "prefs.sqlite3").type(), std::filesystem::file_type::symlink);
    auto real = PrefsStore::Open(outside / "real.sqlite3");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->GetInt("LastLevelKey", 0), 7);
}

TEST(PrefsStore, ValuesSetBeforeACrashSurviveIt) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // The block runs in a process of its own, so the open below can see nothing but what reached
    // the file. Exit code 3 shows that the child got past both sets.
    EXPECT_EXIT(
        {
            auto prefs = PrefsStore::Open(file);
            prefs->SetInt("LastLevelKey", 37);
            prefs->SetString("adsInfor1", "record");
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");
    auto prefs = PrefsStore::Open(file);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetInt("LastLevelKey", 1), 37);
    EXPECT_EQ(prefs->GetString("adsInfor1", ""), "record");
}

// Another program holding the write lock makes a Set fail; the caller gets StoreError and a tagged
// line, reads still answer, and the store works again once the lock is gone.
TEST(PrefsStore, SetThatCannotBeKeptThrowsAndReadsGoOn) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    auto prefs = PrefsStore::Open(file);
    ASSERT_TRUE(prefs);
    prefs->SetInt("SoundKey", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement
    // that needs it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        EXPECT_THROW(prefs->SetInt("SoundKey", 0), StoreError);
        EXPECT_TRUE(log.Contains("PREFS: cannot set 'SoundKey'"));
        // The old value, neither the refused 0 nor the default: a failed set leaves the key as it
        // was.
        EXPECT_EQ(prefs->GetInt("SoundKey", -1), 1);
    }
    // The lock has to go before the next set, which would otherwise throw again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    prefs->SetInt("SoundKey", 0);
    EXPECT_EQ(prefs->GetInt("SoundKey", -1), 0);
}

}  // namespace
}  // namespace store
