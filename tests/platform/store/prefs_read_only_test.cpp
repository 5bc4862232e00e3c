// A store read from a file the game may not write: the file's values, sets kept in memory, and the
// file never changed, also when it is damaged.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/prefs_store.h"
#include "testkit/temp_dir.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::TempDir;
using testkit::WriteBytes;

TEST(PrefsReadOnlyTest, ACopyStartsWithTheFileAndKeepsSetsInMemory) {
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
    {
        auto store = PrefsStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("level", 12);
        store->SetFloat("volume", 0.25f);
        store->SetString("name", "Ada");
    }
    // The writing store is closed by now, so these are the final bytes to compare with later.
    const std::string before = ReadBytes(file);
    {
        auto copy = PrefsStore::OpenReadOnlyCopy(file);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetInt("level", 0), 12);
        EXPECT_EQ(copy->GetFloat("volume", 0), 0.25f);
        EXPECT_EQ(copy->GetString("name", ""), "Ada");
        copy->SetInt("level", 13);
        copy->SetInt("new", 1);
        EXPECT_EQ(copy->GetInt("level", 0), 13);
        // Three keys come from the file and "new" is the fourth; setting level again replaces its
        // value and adds no entry.
        EXPECT_EQ(copy->All().size(), 4u);
        // A copy names no file, since its sets are not written to one.
        EXPECT_TRUE(copy->File().empty());
    }
    EXPECT_EQ(ReadBytes(file), before);
    auto reopened = PrefsStore::Open(file);
    ASSERT_TRUE(reopened);
    // The file still has 12, although the copy answered 13 after its own set.
    EXPECT_EQ(reopened->GetInt("level", 0), 12);
    EXPECT_FALSE(reopened->HasKey("new"));
}

TEST(PrefsReadOnlyTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
    // This begins like the header of an SQLite database, but the byte after the text is 5a where
    // the format has a zero, so the content cannot be read as one.
    const std::string garbage = "SQLite format 3" + std::string(4000, '\x5a');
    WriteBytes(file, garbage);
    engine::LogCapture log;
    // Unlike Open, which moves a damaged file aside and starts afresh, the read-only copy gives no
    // store at all.
    EXPECT_FALSE(PrefsStore::OpenReadOnlyCopy(file));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("PREFS: cannot read " + file.string() + ": ")) << log.Lines()[0];
    EXPECT_EQ(ReadBytes(file), garbage);
    // The single entry is the damaged file itself, so there is no moved copy and no SQLite side
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "nothing made beside it";
}

}  // namespace
}  // namespace store
