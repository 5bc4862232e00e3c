#include "audio/level_sound.h"

#include "audio/sound_manager.h"
#include "platform/engine/object.h"

namespace game {

void LevelSound::Start() {
    _audioSource = GetObject().GetComponent<audio::AudioSource>();
}

void LevelSound::PlayOnOwnSource(const audio::AudioClipRef& clip) {
    // The effects switch lives on the manager; without one there is no switch to say yes.
    if (!SoundManager::Instance || !SoundManager::Instance->SoundEnable() || !_audioSource) return;
    _audioSource->SetClip(clip);
    _audioSource->Play();
    if (_audioSource->IsPlaying()) SoundManager::Instance->NotePlayed(clip, *_audioSource);
}

}  // namespace game
