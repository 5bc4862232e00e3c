// The share picture is written into the cache folder through a new file of its own and a
// rename: a link planted under the picture's name or a temporary name is never written through.

#include <gtest/gtest.h>

#include <filesystem>

#include "testkit/game_fixture.h"
#include "testkit/temp_dir.h"
#include "ui/image_capturing.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

using SharePictureTest = GameFixture;

TEST_F(SharePictureTest, ALinkInTheCacheFolderIsNeverWrittenThrough) {
    testkit::TempDir outside, cache;
    const fs::path before = ImageCapturing::Folder();
    ImageCapturing::Folder() = cache.Path();
    ImageCapturing::WaitForEncoding = true;
    Boot();
    Advance(0.2f);
    struct Case {
        const char* link;
        bool written;  // the picture itself still lands under its name
    };
    const Case cases[] = {{"shared img.png.part", true}, {"shared img.png", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        for (auto& e : fs::directory_iterator(cache.Path())) fs::remove(e.path());
        testkit::WriteBytes(outside / "kept", "outside");
        fs::create_symlink(outside / "kept", cache / c.link);
        engine::LogCapture log;
        Gc().imageCapturing->TakeLevelScreenshot({0, 0, 540, 960});
        ASSERT_TRUE(RunUntil([&] { return log.Contains("SHARE: "); }, 5.0f));
        EXPECT_EQ(testkit::ReadBytes(outside / "kept"), "outside");
        EXPECT_EQ(fs::symlink_status(cache / c.link).type(), fs::file_type::symlink);
        EXPECT_EQ(log.Contains("SHARE: file"), c.written);
        if (c.written) {
            EXPECT_EQ(testkit::ReadBytes(cache / "shared img.png").substr(1, 3), "PNG");
        } else {
            EXPECT_TRUE(log.Contains("not a regular file but a link; refused"));
        }
    }
    ImageCapturing::Folder() = before;
    ImageCapturing::WaitForEncoding = false;
}

}  // namespace
}  // namespace game::test
