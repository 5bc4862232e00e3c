#pragma once
// A sound emitter on an object: one clip played with Play (restarting it, looping if asked), and
// any number of overlapping one-shots. Deactivating or destroying the object silences it.
// Designer fields: clip (resource path), volume, loop, playOnAwake, mute.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace audio {

class AudioSource : public engine::Component {
public:
    static void Fields(engine::FieldList<AudioSource>& f);

    const AudioClipRef& Clip() const { return _clip; }
    // A new clip stops the one playing; the source's one-shots go on.
    void SetClip(AudioClipRef clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1, applied to what is playing
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }  // takes effect at the next Play
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Plays the clip from its start, replacing what Play started before. Nothing without a clip
    // or while the object is inactive.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once at volume × volumeScale over whatever else this source plays.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

    bool IsPlaying() const;      // the clip started by Play; one-shots do not count
    float PlaybackTime() const;  // seconds into that clip; 0 when stopped
    int OneShotsPlaying() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Effective(float scale) const { return _mute ? 0.0f : _volume * scale; }
    void PruneOneShots() const;

    AudioClipRef _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;

    int _voice = 0;
    struct OneShot {
        int voice;
        float scale;
    };
    mutable std::vector<OneShot> _oneShots;
};

}  // namespace audio
