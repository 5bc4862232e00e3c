#include "audio/play_audio_collision.h"

#include "audio/sound_manager.h"
#include "core/utility.h"
#include "platform/physics/physics_types.h"

namespace game {

void PlayAudioCollision::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_isPlay) return;
    if (!Utility::IsLayerInMask(_collisionLayer, collision.GameObject().Layer())) return;
    _isPlay = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(_clip);
}

}  // namespace game
