// --screenshot replaces only a missing path or a regular file, and a picture that was not written
// is never reported as written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <string>

#include "program_run.h"
#include "testkit/temp_dir.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

using testkit::ReadBytes;
using testkit::WriteBytes;

// Compares just the eight signature bytes; it does not decode the picture.
bool IsPng(const fs::path& file) {
    return ReadBytes(file).starts_with("\x89PNG\r\n\x1a\n");
}

// Zero seconds of play are enough for a picture. The stored data goes into a subfolder, apart from
// the targets the tests put directly in the temporary folder.
ProgramResult Shoot(const testkit::TempDir& dir, const fs::path& target) {
    return RunProgram({"--headless", "--verbose", "--seconds", "0", "--data-dir", (dir / "data").string(),
                       "--screenshot", target.string()});
}

// Nothing of ours is left beside the target, whatever happened.
void ExpectNoLeftovers(const fs::path& folder) {
    // Looks at direct entries, not into subfolders, which suits targets that sit at the top of the
    // folder.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

TEST(ScreenshotTest, WritesANewFileOrReplacesARegularOne) {
    testkit::TempDir dir;
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an older file" : "a new file");
        // Each round has its own name, so the second replaces the text written here and not the
        // first round's picture.
        fs::path shot = dir / (existing ? "old.png" : "new.png");
        if (existing) WriteBytes(shot, "an older picture");
        ProgramResult r = Shoot(dir, shot);
        EXPECT_EQ(r.status, 0) << r.err;
        // The older content has no PNG signature, so this fails if the file was left unreplaced.
        EXPECT_TRUE(IsPng(shot));
        EXPECT_NE(r.err.find("SCREENSHOT: wrote " + shot.string()), std::string::npos) << r.err;
    }
    ExpectNoLeftovers(dir.Path());
}

TEST(ScreenshotTest, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    testkit::TempDir dir;
    fs::path kept = dir / "kept.txt";
    // The symlink case points at this regular file. A check that followed the link would accept it
    // and overwrite these bytes, so the refusal must look at the link itself.
    WriteBytes(kept, "not a picture");
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here (skipped)
        fs::file_type type;
    };
    // Opening a fifo for writing normally blocks until a reader comes. A program that tried it
    // would hang until the run's 60 s limit and be killed, giving 128 + 9 = 137 in place of 1.
    // Making a device node usually needs root, so that case is often skipped.
    const Case cases[] = {
        {"symlink",
         [&](const fs::path& p) {
             fs::create_symlink(kept, p);
             return true;
         },
         fs::file_type::symlink},
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, fs::file_type::fifo},
        // The node of /dev/full, made here so the test never touches the real one.
        {"device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path target = dir / c.name;
        if (!c.make(target)) {
            std::printf("skipped %s: cannot be made here\n", c.name);
            continue;
        }
        ProgramResult r = Shoot(dir, target);
        EXPECT_EQ(r.status, 1);
        // Reads the type without following links; following them would report the symlink as a
        // regular file.
        EXPECT_EQ(fs::symlink_status(target).type(), c.type);
        EXPECT_NE(r.err.find("PNG: failed to write " + target.string() + ": not a regular file"), std::string::npos)
            << r.err;
        // Two messages are expected: the line before gives the reason from writing the PNG, this
        // one the outcome for the option.
        EXPECT_NE(r.err.find("SCREENSHOT: " + target.string() + " not written"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("SCREENSHOT: wrote"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(kept), "not a picture") << "the link's target was written through";
    ExpectNoLeftovers(dir.Path());
}

TEST(ScreenshotTest, AFolderThatIsNotThereIsAnErrorExit) {
    testkit::TempDir dir;
    fs::path shot = dir / "no_such_folder" / "shot.png";
    ProgramResult r = Shoot(dir, shot);
    // A picture that cannot be written ends in 1, distinct from the 2 given for a script refused
    // before the game starts.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("PNG: failed to write " + shot.string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("SCREENSHOT: wrote"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace app::test
