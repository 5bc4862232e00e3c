// The designer field list of the audio source.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/audio/audio_clip_codec.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/field_codec.h"

namespace audio {

void AudioSource::Fields(engine::FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::_clip).Add("volume", &AudioSource::_volume).Add("loop", &AudioSource::_loop);
    f.Add("playOnAwake", &AudioSource::_playOnAwake).Add("mute", &AudioSource::_mute);
}

}  // namespace audio
