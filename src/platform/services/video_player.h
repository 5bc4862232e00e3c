#pragma once
// A video player on a scene object: plays a local file into a video image, looping if asked.
// Decoding runs on the decoder's thread; stopping or destroying the player ends it.

#include <memory>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/video_image.h"
#include "platform/services/video_stream.h"

namespace services {

class VideoPlayer : public engine::Component {
public:
    bool isLooping = true;
    std::string url;  // a local file
    engine::Ref<render::VideoImage> targetTexture;

    static void Fields(engine::FieldList<VideoPlayer>& f);

    void Play();
    void Stop();
    bool IsPlaying() const { return _decoder && !_decoder->Finished(); }
    const VideoStream* Decoder() const { return _decoder.get(); }

protected:
    void OnDestroy() override { Stop(); }

private:
    std::unique_ptr<VideoStream> _decoder;
    std::string _playing;
};

}  // namespace services
