#include "objects/delay_animation.h"

namespace game {

void DelayAnimation::Start() {
    if (!_animSkeleton) return;
    anim::TrackEntry* entry = _animSkeleton->SetAnimation(_animRun, true);
    if (!entry) return;  // unknown name: the animation runtime has said so
    entry->SetTimeScale(1);
    entry->SetTrackTime(delay / FramesPerSecond);
}

}  // namespace game
