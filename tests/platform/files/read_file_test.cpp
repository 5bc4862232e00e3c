// The read helper for files from outside: a regular file is read whole up to its cap; anything
// else (a FIFO, a device, a folder, a link where links are refused) is a reason, at once.

#include "platform/files/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testkit/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// The expected text "is larger than 10000 bytes" below spells out this number, so the two must
// change together.
constexpr size_t Cap = 10000;

TEST(ReadFileTest, ARegularFileIsReadWholeUpToItsCap) {
    testkit::TempDir dir;
    struct Case {
        const char* name;
        size_t size;
        bool read;
    };
    // The cap is inclusive: 10000 bytes are read and 10001 are refused. An empty file is a
    // successful read of an empty string, not a failure.
    for (const Case& c : std::vector<Case>{{"empty", 0, true},
                                           {"at the cap", Cap, true},
                                           {"one past", Cap + 1, false},
                                           {"far past", 10 * Cap, false}}) {
        SCOPED_TRACE(c.name);
        std::string bytes(c.size, '\0');
        // Steps of 7 run through all 256 byte values before repeating, so the content holds zero
        // and high bytes, and a read that stopped at a zero byte would show.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
        testkit::WriteBytes(dir / c.name, bytes);
        std::string why;
        std::optional<std::string> text = ReadRegularFile(dir / c.name, Cap, why);
        // Must stop the test on a mismatch, since the next check dereferences the optional.
        ASSERT_EQ(text.has_value(), c.read) << why;
        if (c.read)
            EXPECT_EQ(*text, bytes);
        else
            EXPECT_EQ(why, "is larger than 10000 bytes");
    }
}

TEST(ReadFileTest, WhatIsNotARegularFileIsAReasonAtOnce) {
    testkit::TempDir dir;
    // Nothing opens the other end, so a plain blocking open for reading would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    testkit::WriteBytes(dir / "target", "{}");
    fs::create_symlink(dir / "target", dir / "link");
    struct Case {
        fs::path file;
        Links links;
        const char* why;
    };
    // The link is the one row that needs Links::Refuse; the others are refused for what they are,
    // even when links are followed.
    for (const Case& c : std::vector<Case>{
             {dir / "fifo", Links::Follow, "is a FIFO, not a regular file"},
             {"/dev/zero", Links::Follow, "is a device, not a regular file"},
             {dir / "folder", Links::Follow, "is a folder, not a file"},
             {dir / "absent", Links::Follow, "is missing"},
             {dir / "link", Links::Refuse, "is a link, not a regular file"},
         }) {
        SCOPED_TRACE(c.file.string());
        std::string why;
        EXPECT_FALSE(ReadRegularFile(c.file, Cap, why, c.links));
        EXPECT_EQ(why, c.why);
        // Cleared so that the second check cannot pass on the reason left by the first.
        why.clear();
        EXPECT_FALSE(IsRegularFile(c.file, why, c.links));
        EXPECT_EQ(why, c.why);
    }
    std::string why;
    // The link refused above reads its target's "{}" once links are followed.
    EXPECT_EQ(ReadRegularFile(dir / "link", Cap, why, Links::Follow), "{}") << why;
    EXPECT_TRUE(IsRegularFile(dir / "target", why));
}

}  // namespace
}  // namespace files
