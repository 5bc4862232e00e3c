#include "audio/play_audio_collision.h"

#include "audio/sound_manager.h"
#include "core/utility.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"

namespace game {

void PlayAudioCollision::Awake() {
    // A misspelt layer would leave the sound silent for good: say so once, where it is set.
    if (!_collisionLayer.empty() && engine::Layers::NameToLayer(_collisionLayer) < 0)
        engine::Log::Error("AUDIO: PlayAudioCollision on " + GetObject().Name() + " names no layer '" +
                           _collisionLayer + "'");
}

void PlayAudioCollision::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_isPlay) return;
    const int layer = engine::Layers::NameToLayer(_collisionLayer);
    if (layer < 0 || !Utility::IsLayerInMask(1u << layer, collision.GameObject().Layer())) return;
    _isPlay = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(_clip);
}

}  // namespace game
