#pragma once
// Win and lose sounds of one level, played on the level's own audio source under the effects
// switch, for the level's animations and events to call.

#include "platform/audio/audio_source.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class LevelSound : public engine::Component {
public:
    audio::AudioClipRef win, lose, lose2;

    static void Fields(engine::FieldList<LevelSound>& f);

    void PlayWinSound() { PlayOnOwnSource(win); }
    void PlayLoseSound() { PlayOnOwnSource(lose); }
    void PlayLoseSound2() { PlayOnOwnSource(lose2); }

protected:
    void Start() override;

private:
    void PlayOnOwnSource(const audio::AudioClipRef& clip);

    engine::Ref<audio::AudioSource> _audioSource;
};

}  // namespace game
