#pragma once
// A UI picture fed by a video decoder: the decoder puts its latest frame into the image's frame
// slot from its own thread, and the scene renderer uploads it into a texture when it draws.

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace render {

class Renderer;

struct VideoFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
};

// The latest frame, handed from the decoder's thread to the main thread.
class FrameSlot {
public:
    void Put(VideoFrame frame);
    void Clear();
    // Copies the frame when it is newer than `serial`, and updates `serial`.
    bool TakeIfNewer(uint64_t& serial, VideoFrame& out) const;
    uint64_t Serial() const;

private:
    mutable std::mutex _mutex;
    VideoFrame _frame;
    uint64_t _serial = 0;
};

class VideoImage : public engine::Component {
public:
    engine::Vec2 size{320, 180};  // canvas units
    engine::Color color = engine::Color::White();
    int order = 0;
    std::shared_ptr<FrameSlot> frames = std::make_shared<FrameSlot>();

    static void Fields(engine::FieldList<VideoImage>& f);
};

// The textures of the video images one scene renderer has drawn, for the target it draws on.
// A texture is kept while its image keeps being drawn and updated only when a new frame came.
class VideoTextures {
public:
    VideoTextures() = default;
    ~VideoTextures();
    VideoTextures(const VideoTextures&) = delete;
    VideoTextures& operator=(const VideoTextures&) = delete;

    // Null until the image has a frame.
    SDL_Texture* For(const VideoImage& image, Renderer& renderer);
    // Drops the textures of images not drawn since the last call.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<FrameSlot> slot;
        SDL_Texture* texture = nullptr;
        SDL_Renderer* owner = nullptr;
        uint64_t serial = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    std::map<const FrameSlot*, Entry> _entries;
    VideoFrame _scratch;
};

}  // namespace render
