// The designer field list of the video player.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "platform/services/video_player.h"

namespace services {

void VideoPlayer::Fields(engine::FieldList<VideoPlayer>& f) {
    f.Add("isLooping", &VideoPlayer::isLooping)
        .Add("url", &VideoPlayer::url)
        .Add("targetTexture", &VideoPlayer::targetTexture);
}

}  // namespace services
