#include "platform/render/png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/engine/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace render {
namespace {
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
        for (size_t i = 0; i < count; ++i) std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);
        data = rgb.data();
        components = 3;
    }
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, components, data,
                                image.width * components)) {
        engine::Log::Error("PNG: encoding failed");
        png.clear();
    }
    return png;
}

bool WritePng(const std::string& path, const RgbaImage& image, PngChannels channels) {
    std::vector<uint8_t> png = EncodePng(image, channels);
    if (png.empty()) return false;
    std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        engine::Log::Error("PNG: failed to write " + path + ": " + std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    written = (std::fclose(file) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        engine::Log::Error("PNG: failed to write " + path + ": " + std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace render
