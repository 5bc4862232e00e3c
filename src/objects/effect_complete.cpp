#include "objects/effect_complete.h"

#include "core/game_controller.h"

namespace game {

void EffectComplete::PlayEffect() {
    // The aspect is asked for as the effect has always done; the answer is not needed here.
    if (GameController::instance) (void)GameController::instance->CurrentScreenAspect();
    for (auto& p : listParticles)
        if (p) p->Play();
}

}  // namespace game
