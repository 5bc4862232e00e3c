/*
 * Enters the four sound component classes in the engine's type registry, each under its class name
 * as a string.
 */
#include "audio/audio_types.h"

#include "audio/impact_play_audio.h"
#include "audio/level_sound.h"
#include "audio/play_audio_collision.h"
#include "audio/sound_manager.h"
#include "platform/engine/registry.h"

namespace game {

void RegisterAudioTypes() {
    auto& r = engine::Registry::Instance();
    r.Register<SoundManager>("SoundManager");
    r.Register<LevelSound>("LevelSound");
    r.Register<ImpactPlayAudio>("ImpactPlayAudio");
    r.Register<PlayAudioCollision>("PlayAudioCollision");
}

}  // namespace game
