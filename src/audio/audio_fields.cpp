// The designer field lists of the game's sound components.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "audio/impact_play_audio.h"
#include "audio/level_sound.h"
#include "audio/play_audio_collision.h"
#include "audio/sound_manager.h"
#include "platform/audio/audio_clip_codec.h"
#include "platform/engine/field_codec.h"

namespace game {

// Binds data keys to the members of the four sound components. Each Fields function hands its list
// pairs of a key string and a member pointer, and chained Add calls extend the same list. The key
// is a separate literal, so renaming a member leaves its key as it was.
void ImpactPlayAudio::Fields(engine::FieldList<ImpactPlayAudio>& f) {
    f.Add("soundPlay", &ImpactPlayAudio::soundPlay);
}

// _audioSource has no key because Start looks it up on the component's own object.
void LevelSound::Fields(engine::FieldList<LevelSound>& f) {
    f.Add("win", &LevelSound::win).Add("lose", &LevelSound::lose).Add("lose2", &LevelSound::lose2);
}

// _collisionLayer holds a layer name, turned into a number at each collision; the _isPlay flag is
// run-time state and stays out.
void PlayAudioCollision::Fields(engine::FieldList<PlayAudioCollision>& f) {
    f.Add("_clip", &PlayAudioCollision::_clip).Add("_collisionLayer", &PlayAudioCollision::_collisionLayer);
}

void SoundManager::Fields(engine::FieldList<SoundManager>& f) {
    f.Add("listMusicMainMenu", &SoundManager::listMusicMainMenu)
        .Add("listMusicSelectLevel", &SoundManager::listMusicSelectLevel)
        .Add("listMusicGamePlay", &SoundManager::listMusicGamePlay)
        .Add("listDialogWin", &SoundManager::listDialogWin)
        .Add("listDialogLose", &SoundManager::listDialogLose)
        .Add("listShootToZombies", &SoundManager::listShootToZombies);
    // These four are sources, not clips. The code that plays on them tests each for null first, so
    // one left unset only silences its own sounds.
    f.Add("audioSource", &SoundManager::audioSource)
        .Add("backGroundSound", &SoundManager::backGroundSound)
        .Add("nextPageLevelAudioSource", &SoundManager::nextPageLevelAudioSource)
        .Add("drawAudioSource", &SoundManager::drawAudioSource);
    f.Add("hintButton", &SoundManager::hintButton)
        .Add("mainButton", &SoundManager::mainButton)
        .Add("playButton", &SoundManager::playButton)
        .Add("sellecLevel", &SoundManager::sellecLevel)
        .Add("nextPageLv", &SoundManager::nextPageLv)
        .Add("openSetting", &SoundManager::openSetting)
        .Add("closeSetting", &SoundManager::closeSetting)
        .Add("shootBow", &SoundManager::shootBow)
        .Add("shootToChain", &SoundManager::shootToChain)
        .Add("shootToBoss", &SoundManager::shootToBoss)
        .Add("charactorStun", &SoundManager::charactorStun)
        .Add("win", &SoundManager::win)
        .Add("lose", &SoundManager::lose);
}

}  // namespace game
