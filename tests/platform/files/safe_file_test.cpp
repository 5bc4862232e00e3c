// Writes, renames and deletes inside a folder never go through a link or into a FIFO: each is
// refused with its reason and leaves what the link points at as it was.

#include "platform/files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "testkit/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::WriteBytes;

TEST(SafeFolder, ALinkOrAFifoWhereAFileBelongsIsRefusedAndWhatItPointsAtIsKept) {
    testkit::TempDir outside, dir;
    // This file lives in a separate folder and is reachable from the tested one through the link
    // alone, so any operation that follows the link shows up as changed or missing content.
    WriteBytes(outside / "kept", "outside");
    std::string error;
    SafeFolder folder = SafeFolder::Open(dir.Path(), false, error);
    ASSERT_TRUE(folder.IsOpen()) << error;

    struct Case {
        // Each act returns true when the operation went through, so a refusal is false plus a
        // reason. The reason is matched as a substring, and a row without its own text expects
        // "not a regular file"; creating a new file instead fails because the name is taken,
        // whatever holds it.
        const char* name;
        std::function<bool(const SafeFolder&, std::string&)> act;
        const char* why = "not a regular file";
    };
    const Case cases[] = {
        {"write", [](const SafeFolder& f, std::string& e) { return f.OpenForWrite("node", e).IsOpen(); }},
        {"append", [](const SafeFolder& f, std::string& e) { return f.OpenForAppend("node", e).IsOpen(); }},
        {"read", [](const SafeFolder& f, std::string& e) { return f.OpenForRead("node", e).IsOpen(); }},
        {"create", [](const SafeFolder& f, std::string& e) { return f.CreateNew("node", e).IsOpen(); }, "File exists"},
        {"whole", [](const SafeFolder& f, std::string& e) { return f.WriteWhole("node", "mine", e); }},
        {"remove", [](const SafeFolder& f, std::string& e) { return f.Remove("node", e); }},
        {"rename onto",
         [](const SafeFolder& f, std::string& e) {
             // The source has to be a regular file, so that the refusal can come from the target
             // "node" alone. It is written straight to the path, not through the folder under
             // test.
             WriteBytes(f.Path() / "mine", "mine");
             return f.Rename("mine", "node", e);
         }},
        {"rename from", [](const SafeFolder& f, std::string& e) { return f.Rename("node", "other", e); }},
    };
    for (const char* kind : {"link", "fifo"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + c.name);
            // Removes the link itself and not its target, and does nothing on the first pass.
            // Without it the next symlink or FIFO could not be made under the same name.
            fs::remove(dir / "node");
            if (std::string(kind) == "link")
                fs::create_symlink(outside / "kept", dir / "node");
            else
                ASSERT_EQ(::mkfifo((dir / "node").c_str(), 0644), 0);
            std::string why;
            auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(c.act(folder, why));
            // Opening a FIFO with no peer can wait forever, so a refusal has to come without
            // waiting for one.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "a FIFO never blocks";
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            // symlink_status looks at the node itself; a status that follows links would report
            // the regular file behind it.
            EXPECT_EQ(fs::symlink_status(dir / "node").type(),
                      std::string(kind) == "link" ? fs::file_type::symlink : fs::file_type::fifo);
            EXPECT_EQ(ReadBytes(outside / "kept"), "outside");
        }
    }
    EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST(SafeFolder, ASubFolderThatIsALinkIsRefusedAndListingsTellLinksFromFiles) {
    testkit::TempDir outside, dir;
    WriteBytes(outside / "a.json", "{}");
    // The link leads to a real folder, so following it would succeed; the refusal is about the
    // link, even with creation allowed.
    fs::create_symlink(outside.Path(), dir / "inbox");
    std::string error;
    SafeFolder folder = SafeFolder::Open(dir.Path(), false, error);
    EXPECT_FALSE(folder.Sub("inbox", true, error).IsOpen());
    EXPECT_NE(error.find("link"), std::string::npos) << error;
    // A sub-folder name is one plain component: these would name nothing, the folder itself, its
    // parent or something deeper.
    for (const char* bad : {"", ".", "..", "a/b"}) EXPECT_FALSE(folder.Sub(bad, false, error).IsOpen()) << bad;

    SafeFolder made = folder.Sub("made", true, error);
    ASSERT_TRUE(made.IsOpen()) << error;
    WriteBytes(dir / "made" / "file", "x");
    fs::create_symlink(outside / "a.json", dir / "made" / "link");
    std::map<std::string, bool> listed;
    // A link is still listed but marked as not regular, even though its target is a regular file.
    // The map makes the check independent of listing order.
    for (auto& e : made.List(error)) listed[e.name] = e.regular;
    EXPECT_EQ(listed, (std::map<std::string, bool>{{"file", true}, {"link", false}}));
}

TEST(SafeFolder, WriteWholeReplacesARegularFileAndLeavesNoTemporary) {
    testkit::TempDir dir;
    WriteBytes(dir / "picture.png", "old");
    std::string error;
    // With creation on, both missing levels, "made" and then "here", are built.
    SafeFolder folder = SafeFolder::Open(dir / "made" / "here", true, error);
    ASSERT_TRUE(folder.IsOpen()) << error;
    ASSERT_TRUE(folder.WriteWhole("picture.png", "new", error)) << error;
    SafeFolder top = SafeFolder::Open(dir.Path(), false, error);
    ASSERT_TRUE(top.WriteWhole("picture.png", "new", error)) << error;
    EXPECT_EQ(ReadBytes(dir / "picture.png"), "new");
    EXPECT_EQ(ReadBytes(dir / "made" / "here" / "picture.png"), "new");
    // The walk is recursive, so it covers the fresh write in the nested folder as well as the
    // replacement at the top.
    for (auto& e : fs::recursive_directory_iterator(dir.Path())) EXPECT_NE(e.path().extension(), ".part") << e.path();

    std::string text;
    files::FileHandle in = top.OpenForRead("picture.png", error);
    // The file holds three bytes against a cap of two; the read fails and hands back nothing, not
    // the first two bytes.
    EXPECT_FALSE(in.ReadAll(2, text, error)) << "larger than the cap";
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace files
