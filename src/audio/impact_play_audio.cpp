/*
 * Plays the component's clip at every enable, if a manager exists.
 */
#include "audio/impact_play_audio.h"

#include "audio/sound_manager.h"

namespace game {

void ImpactPlayAudio::OnEnable() {
    if (soundPlay && SoundManager::Instance) SoundManager::Instance->PlayAudioClip(soundPlay);
}

}  // namespace game
