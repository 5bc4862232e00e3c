#pragma once
// PNG encoding of captured pictures (stb_image_write). Encoding a full frame takes a good part of a
// second's budget, so it belongs outside the frame loop: at exit, or when the player asks to share.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

namespace render {

enum class PngChannels { Rgba, Rgb };  // Rgb drops the alpha channel: 24-bit pictures for sharing

// The PNG bytes, or nothing with a "PNG:" error line when the image is empty or malformed.
std::vector<uint8_t> EncodePng(const RgbaImage& image, PngChannels channels = PngChannels::Rgba);

// Writes through a temporary file (created anew beside `path`) and a rename, so an earlier picture
// at `path` is replaced whole or left as it was. Only a missing path or a regular file is replaced:
// a link, a FIFO or a device node there is refused. Returns false with a "PNG:" error line on failure.
bool WritePng(const std::string& path, const RgbaImage& image, PngChannels channels = PngChannels::Rgba);

}  // namespace render
