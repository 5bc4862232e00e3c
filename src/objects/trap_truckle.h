#pragma once
// An animated machine of the level that runs for a while and then freezes: after pauseAnimTime
// seconds, or as soon as the level is won or lost, whichever comes first. What it drives (a
// crane's hook on its shuttle) stops with it.

#include "objects/shuttle.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class TrapTruckle : public engine::Component {
public:
    engine::Ref<anim::SkeletonAnimation> _skeletonAnim;
    float pauseAnimTime = 0;  // seconds
    engine::Ref<Shuttle> drives;

    static void Fields(engine::FieldList<TrapTruckle>& f);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnWinOrLose();
    void Freeze();
};

}  // namespace game
