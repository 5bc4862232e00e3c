/*
 * Encodes an RGBA image as PNG in memory and, on request, writes the bytes to a file. Encoding
 * finishes before the disk is touched, so a failed encode leaves an existing file as it was. An
 * empty result stands for failure between the two steps.
 */
#include "platform/render/png_writer.h"

#include <cstring>
#include <filesystem>

#include "platform/engine/log.h"
#include "platform/files/safe_file.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace render {
namespace {
// Appends, so the result is right however many pieces the encoder delivers.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbaImage& image, PngChannels channels) {
    std::vector<uint8_t> png;
    if (!image.IsWellFormed()) {
        engine::Log::Error("PNG: cannot encode an image of " + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " bytes");
        return png;
    }
    std::vector<uint8_t> rgb;
    const uint8_t* data = image.pixels.data();
    int components = 4;
    if (channels == PngChannels::Rgb) {
        size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
        rgb.resize(count * 3);
        // Drops each alpha byte: pixel 2 is read from byte 8 and written to byte 6.
        for (size_t i = 0; i < count; ++i) std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);
        data = rgb.data();
        components = 3;
    }
    // The last argument is the row stride in bytes: 30 for a width of 10 in RGB.
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, components, data,
                                image.width * components)) {
        engine::Log::Error("PNG: encoding failed");
        // Discards partial output, since callers take any bytes as success.
        png.clear();
    }
    return png;
}

bool WritePng(const std::string& path, const RgbaImage& image, PngChannels channels) {
    std::vector<uint8_t> png = EncodePng(image, channels);
    // EncodePng has already logged the reason.
    if (png.empty()) return false;
    // Only a missing path or a regular file is replaced: renaming onto a link, a FIFO or a device
    // node would swap that node for our file (and "write" to /dev/full would look like a success).
    const std::filesystem::path file(path);
    // A bare name such as "shot.png" has no parent path, so it goes to the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string error;
    files::SafeFolder where = files::SafeFolder::Open(folder, false, error);
    std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!where.IsOpen() || !where.WriteWhole(file.filename().string(), bytes, error)) {
        engine::Log::Error("PNG: failed to write " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace render
