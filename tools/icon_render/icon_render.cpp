// icon_render: writes the game's icon (the window's, drawn in code) as a PNG of the given size,
// for the desktop's icon theme. The build runs it for every hicolor size.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/icon_art.h"
#include "platform/render/png_writer.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string sizeText = argc == 3 ? argv[1] : "";
    auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 3 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 || size > 4096) {
        std::fputs("usage: icon_render SIZE FILE.png  (SIZE in pixels, 1 to 4096)\n", stderr);
        return 2;
    }
    render::RgbaImage image;
    image.width = image.height = size;
    image.pixels.reserve(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (uint32_t argb : app::IconPixels(size)) {
        image.pixels.push_back(static_cast<uint8_t>(argb >> 16));
        image.pixels.push_back(static_cast<uint8_t>(argb >> 8));
        image.pixels.push_back(static_cast<uint8_t>(argb));
        image.pixels.push_back(static_cast<uint8_t>(argb >> 24));
    }
    return render::WritePng(argv[2], image) ? 0 : 1;
}
