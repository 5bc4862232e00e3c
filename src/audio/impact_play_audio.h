#pragma once
// Plays a sound through the sound manager each time its object is enabled, so a pooled effect
// sounds again every time it is taken from the pool.

#include "platform/audio/audio_clip.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class ImpactPlayAudio : public engine::Component {
public:
    audio::AudioClipRef soundPlay;

    static void Fields(engine::FieldList<ImpactPlayAudio>& f);

protected:
    void OnEnable() override;
};

}  // namespace game
