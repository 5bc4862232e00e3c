/*
 * Carries decoded frames across threads and into textures. FrameSlot guards one frame and a serial
 * number with a mutex; VideoTextures compares serials to upload only what changed. VideoTextures
 * itself has no lock, so For and Sweep belong on one thread.
 */
#include "platform/render/video_image.h"

#include <cstring>

#include "platform/render/renderer.h"

namespace render {

void FrameSlot::Put(VideoFrame frame) {
    std::lock_guard lock(_mutex);
    _frame = std::move(frame);
    ++_serial;
}

// Clearing counts as a new frame, so For picks up the empty one and drops its texture.
void FrameSlot::Clear() {
    std::lock_guard lock(_mutex);
    _frame = {};
    ++_serial;
}

uint64_t FrameSlot::Serial() const {
    std::lock_guard lock(_mutex);
    return _serial;
}

bool FrameSlot::TakeIfNewer(uint64_t& serial, VideoFrame& out) const {
    std::lock_guard lock(_mutex);
    // Both serials start at 0, so nothing is taken before the first Put or Clear.
    if (_serial == serial) return false;
    serial = _serial;
    out.width = _frame.width;
    out.height = _frame.height;
    out.rgba.assign(_frame.rgba.begin(), _frame.rgba.end());
    return true;
}

VideoTextures::~VideoTextures() {
    for (auto& [key, e] : _entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* VideoTextures::For(const VideoImage& image, Renderer& renderer) {
    const FrameSlot* key = image.frames.get();
    if (!key) return nullptr;
    Entry& e = _entries[key];
    e.used = true;
    // A texture works only with the renderer that made it. Resetting the entry also sets its
    // serial to 0, so the current frame is uploaded again.
    if (e.owner && e.owner != renderer.Sdl()) {  // a new target: its textures start over
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
        e.used = true;
    }
    e.slot = image.frames;
    e.owner = renderer.Sdl();
    if (image.frames->TakeIfNewer(e.serial, _scratch)) {
        const VideoFrame& f = _scratch;
        bool wellFormed = f.width > 0 && f.height > 0 && f.rgba.size() == static_cast<size_t>(f.width) * f.height * 4;
        if (!wellFormed) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
            return nullptr;
        }
        // A texture of the same size is reused; only a change of size creates a new one.
        if (!e.texture || e.width != f.width || e.height != f.height) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                          f.width, f.height);
            e.width = f.width;
            e.height = f.height;
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        if (e.texture) SDL_UpdateTexture(e.texture, nullptr, f.rgba.data(), f.width * 4);
    }
    return e.texture;
}

void VideoTextures::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // An entry needs a call to For between two sweeps to stay. An expired slot goes even if it
        // was drawn, since a new slot could get the same address and would find the old serial
        // under its key.
        if (!it->second.used || it->second.slot.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace render
