/*
 * Swaps in a new decoder for the target's frame slot, unless the same clip is still running.
 */
#include "platform/services/video_player.h"

#include "platform/engine/log.h"

namespace services {

void VideoPlayer::Play() {
    render::VideoImage* target = targetTexture.Get();
    if (!target) {
        engine::Log::Error("VIDEO: the player on " + GetObject().Name() + " has no target image");
        return;
    }
    if (_decoder && _playing == url && !_decoder->Finished()) return;  // already playing this clip
    // Destroying the old decoder joins its thread, so no late frame follows the clear.
    _decoder.reset();
    target->frames->Clear();
    _playing = url;
    _decoder = OpenVideo(url, target->frames, isLooping);
}

void VideoPlayer::Stop() {
    _decoder.reset();
    _playing.clear();
}

}  // namespace services
