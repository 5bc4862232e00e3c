/*
 * Plays the particles at each enabling, then schedules the return.
 */
#include "objects/fx_hit.h"

namespace game {

void FXHit::OnEnable() {
    for (auto& p : _particles)
        if (p) p->Play();
    ReturnAfter(ReturnDelay);
}

}  // namespace game
