/*
 * Plays the named animation unlooped, if any, then schedules the return.
 */
#include "objects/laser_hit_obj.h"

namespace game {

void LaserHitObj::OnEnable() {
    if (_skeleton && !_anim.empty()) _skeleton->SetAnimation(_anim, false);
    ReturnAfter(ReturnDelay);
}

}  // namespace game
