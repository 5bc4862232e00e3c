#include "platform/services/video_stream.h"

#include <mutex>

#include "platform/engine/log.h"

namespace services {
namespace {

// Set once at start, before the threads that check downloaded clips exist, or made once by the
// loader on the first call that needs it.
VideoBackend& Installed() {
    static VideoBackend backend;
    return backend;
}
VideoBackend (*loader)() = nullptr;
std::once_flag loaded;

const VideoBackend& Backend() {
    if (loader) std::call_once(loaded, [] { Installed() = loader(); });
    return Installed();
}

constexpr const char* NoBackend = "this program plays no video";

}  // namespace

void VideoBackend::Use(VideoBackend backend) {
    Installed() = backend;
    loader = nullptr;
}

void VideoBackend::UseOnFirstUse(VideoBackend (*load)()) {
    loader = load;
}

std::string CheckPlayableVideo(const std::filesystem::path& file) {
    return Backend().check ? Backend().check(file) : NoBackend;
}

std::unique_ptr<VideoStream> OpenVideo(const std::filesystem::path& file, std::shared_ptr<render::FrameSlot> slot,
                                       bool loop, int maxWidth) {
    if (Backend().open) return Backend().open(file, std::move(slot), loop, maxWidth);
    engine::Log::Error(std::string("VIDEO: cannot play ") + file.filename().string() + ": " + NoBackend);
    return nullptr;
}

}  // namespace services
