#include "platform/render/png_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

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

std::string Reason() {
    return std::strerror(errno);
}

// Only a missing path or a regular file may be replaced: renaming onto a link, a FIFO or a device
// node would swap that node for our file (and "write" to /dev/full would look like a success).
bool Replaceable(const std::string& path, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = Reason();
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    error = "not a regular file; left as it is";
    return false;
}

// A new file of our own beside path: O_EXCL, so a name planted in the folder is never written
// through, and in the same folder, so the final rename stays on one file system.
int CreateTemporary(const std::string& path, std::string& temporary, std::string& error) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), ".%08x.part", random());
        temporary = path + suffix;
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) error = Reason();
            return fd;
        }
    }
    error = "no free temporary name";
    return -1;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? Reason() : "nothing written";
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The rename must never put a name on bytes that are not yet on the disk.
    if (::fsync(fd) != 0) {
        error = Reason();
        return false;
    }
    return true;
}

// Writes bytes to path through a temporary file and a rename: an earlier file there is replaced
// whole or left as it was.
bool ReplaceRegularFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    if (!Replaceable(path, error)) return false;
    std::string temporary;
    int fd = CreateTemporary(path, temporary, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason();
    }
    // Checked again just before the rename, in case something was put there meanwhile.
    if (ok) ok = Replaceable(path, error);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Reason();
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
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
    std::string error;
    if (!ReplaceRegularFile(path, png, error)) {
        engine::Log::Error("PNG: failed to write " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace render
