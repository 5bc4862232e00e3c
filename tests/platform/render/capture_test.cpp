// Frame read-back and PNG files: header, size, channels, pixels, replacement and failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/png_writer.h"
#include "render_canvas.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace render {
namespace {
using engine::Color;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// size before indexing.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes from `at`, most significant first as PNG stores them, with no bounds check.
// Each byte is widened before the shift, so a high top byte cannot overflow a signed int.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

class Capture : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's directory;
        // tests within one process reuse the path after TearDown has removed it.
        _dir = fs::temp_directory_path() / ("dd_render_capture_" + std::to_string(::getpid()));
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path _dir;
};

TEST_F(Capture, ReadsBackTheFrameAtTheTargetSizeAndOpaque) {
    RenderCanvas canvas(54, 96);
    canvas.list.SetClearColor(Color(0, 0, 1, 0));  // even a transparent clear reads back opaque
    canvas.list.Rectangle({0, 0, 27, 48}, Color(1, 0, 0), DrawKey::Screen(0));
    RgbaImage frame = canvas.Render();
    ASSERT_TRUE(frame.IsWellFormed());
    EXPECT_EQ(frame.width, 54);
    EXPECT_EQ(frame.height, 96);
    EXPECT_EQ(frame.At(10, 10), Red);
    EXPECT_EQ(frame.At(40, 80), Blue);
}

TEST_F(Capture, ReadsBackPartOfTheFrameClippedToTheTarget) {
    engine::LogCapture log;
    RenderCanvas canvas(54, 96);
    canvas.list.Rectangle({10, 20, 5, 5}, Color(1, 0, 0), DrawKey::Screen(0));
    RgbaImage frame = canvas.Render();
    // The region is 8 pixels wide but the square only 5, so (6, 6) of the part is frame pixel (16,
    // 26), just past the square's edges at 15 and 25.
    RgbaImage part = canvas.renderer->CaptureRgba(SDL_Rect{10, 20, 8, 8});
    ASSERT_EQ(part.width, 8);
    ASSERT_EQ(part.height, 8);
    EXPECT_EQ(part.At(0, 0), Red) << "rows count from the top, like the screen";
    EXPECT_EQ(part.At(6, 6), Black);

    // Only 54 - 50 = 4 columns and 96 - 90 = 6 rows of this region lie on the target.
    RgbaImage edge = canvas.renderer->CaptureRgba(SDL_Rect{50, 90, 20, 20});
    EXPECT_EQ(edge.width, 4);
    EXPECT_EQ(edge.height, 6);
    EXPECT_TRUE(canvas.renderer->CaptureRgba(SDL_Rect{60, 0, 10, 10}).Empty());
    EXPECT_TRUE(log.Contains("RENDER: nothing to capture in 10x10 at 60,0"));
    EXPECT_EQ(frame.At(10, 20), part.At(0, 0));
}

TEST_F(Capture, PngFilesCarryTheFrameSizeChannelsAndPixels) {
    RenderCanvas canvas(54, 96);
    canvas.list.Rectangle({0, 0, 27, 48}, Color(1, 0, 0), DrawKey::Screen(0));
    // The gradient and the feathered rim add in-between colours, so the round trip is tested on
    // more than flat fills.
    canvas.list.Circle({1, -2}, 1.5f, Fill::Vertical(Color(0, 1, 0), Color(1, 1, 0)));
    RgbaImage frame = canvas.Render();

    struct Case {
        PngChannels channels;
        // The colour type is the code in the PNG header: 6 is RGB with alpha, 2 is RGB alone.
        int components, colourType;
    };
    for (const Case& c : {Case{PngChannels::Rgba, 4, 6}, Case{PngChannels::Rgb, 3, 2}}) {
        SCOPED_TRACE(c.components);
        // Both passes write to the same path, so the second has to replace an existing file.
        fs::path path = _dir / "shared img.png";
        ASSERT_TRUE(WritePng(path.string(), frame, c.channels));
        std::vector<uint8_t> bytes = ReadFile(path);
        // 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 length, 4 type, 13 data
        // and 4 checksum. This guards the fixed offsets read below.
        ASSERT_GT(bytes.size(), 33u);
        const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
        EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
        EXPECT_EQ(BigEndian32(bytes, 16), 54u);
        EXPECT_EQ(BigEndian32(bytes, 20), 96u);
        EXPECT_EQ(bytes[24], 8) << "bits per channel";
        EXPECT_EQ(bytes[25], c.colourType);

        int w = 0, h = 0, n = 0;
        // The final 4 asks for RGBA whatever the file holds, and stb fills a missing alpha with
        // 255. The RGB file can therefore be compared with the opaque frame byte for byte, while n
        // still reports the file's own channel count.
        stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(n, c.components);
        EXPECT_TRUE(std::equal(frame.pixels.begin(), frame.pixels.end(), decoded)) << "lossless round trip";
        stbi_image_free(decoded);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1)
        << "writing again replaced the file and left no temporary behind";
}

TEST_F(Capture, FailuresAreReportedAndWriteNothing) {
    engine::LogCapture log;
    RgbaImage frame = RenderCanvas(8, 8).Render();

    EXPECT_FALSE(WritePng((_dir / "missing" / "shot.png").string(), frame));
    EXPECT_TRUE(log.Contains("PNG: failed to write"));

    RgbaImage broken = frame;
    // An 8 x 8 RGBA image needs 256 bytes, so the size no longer matches the pixels.
    broken.pixels.resize(10);
    log.Clear();
    EXPECT_FALSE(WritePng((_dir / "broken.png").string(), broken));
    EXPECT_TRUE(EncodePng(RgbaImage{}).empty());
    // One line for each refusal since Clear: the short buffer and the empty image.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("PNG: cannot encode an image of 8x8 with 10 bytes"));
    EXPECT_TRUE(fs::is_empty(_dir));
}

}  // namespace
}  // namespace render
