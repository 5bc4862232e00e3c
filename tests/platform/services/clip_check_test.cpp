// A clip is an mp4 file and nothing more: a playlist saved under a clip's name (which would make
// FFmpeg read the files it names, anywhere) is neither passed by the check nor played.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/services/ffmpeg/video_decoder.h"
#include "testkit/temp_dir.h"
#include "testkit/test_clip.h"

namespace services {
namespace {

TEST(ServicesClips, OnlyAnMp4PassesTheCheckOrPlays) {
    testkit::TempDir outside, data;
    const std::string real = (outside / "real.mp4").string();
    ASSERT_FALSE(testkit::EncodeTestClip(real, {200, 40, 40}).empty()) << "libavcodec made no clip";
    EXPECT_EQ(ffmpeg::CheckPlayable(real), "");
    // A data folder given as a relative name with a ":" in it is still a folder, not a protocol.
    std::filesystem::create_directories(data / "http:x");
    std::filesystem::copy_file(real, data / "http:x" / "cache1.mp4");
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(data.Path());
    EXPECT_EQ(ffmpeg::CheckPlayable("http:x/cache1.mp4"), "");
    std::filesystem::current_path(here);

    const std::string playlists[] = {
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1.0,\n" + real +
            "\n#EXT-X-ENDLIST\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.0,\nfile://" + real + "\n#EXT-X-ENDLIST\n",
        "ffconcat version 1.0\nfile '" + real + "'\n",
    };
    for (const std::string& text : playlists) {
        SCOPED_TRACE(text);
        testkit::WriteBytes(data / "cache1.mp4", text);
        std::string why = ffmpeg::CheckPlayable(data / "cache1.mp4");
        EXPECT_NE(why, "") << "a playlist passed for a clip";

        auto slot = std::make_shared<render::FrameSlot>();
        VideoDecoder decoder(data / "cache1.mp4", slot, false);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!decoder.Finished() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(decoder.Failed());
        EXPECT_EQ(decoder.FramesShown(), 0);
    }
}

}  // namespace
}  // namespace services
