/*
 * Runs a stun in two halves: Stun swaps the archer for the stunned figure at once, and a delayed
 * callback lifts the stun after StunSeconds.
 */
#include "core/charactor_stun.h"

#include "audio/sound_manager.h"
#include "core/charactor.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "core/utility.h"

namespace game {

void CharactorStun::Stun() {
    if (_charactor) _charactor->Stun();
    if (_skeletonAnim) {
        _skeletonAnim->GetObject().SetActive(true);
        _skeletonAnim->SetAnimation(_stunAnim, true);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->charactorStun);
    // Hosted by the level: the archer's own object is inactive now and could not host it.
    MainLevel* level = GameController::instance ? GameController::instance->CurrentMainLevel() : nullptr;
    // The level can outlive this component, so the callback tests this reference before it touches
    // a field.
    engine::Ref<CharactorStun> self = this;
    Utility::Delay(
        level,
        [self] {
            if (!self) return;
            if (self->_skeletonAnim) self->_skeletonAnim->SetAnimation(self->_idleAnim, true);
            // Clears the flag alone; the archer's object, switched off by Charactor::Stun, is not
            // reactivated here.
            if (self->_charactor) self->_charactor->IsStun = false;
        },
        StunSeconds);
}

}  // namespace game
