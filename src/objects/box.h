#pragma once
// A wooden box: an explosion reaching it breaks it (and sets off that explosion's push). A falling
// box also kills the hostage and the archer and sets off bombs; those sides recognise it.

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class Box : public engine::Component, public physics::ContactReceiver {
public:
    static constexpr float BreakTime = 0.5f;

    engine::Ref<anim::SkeletonAnimation> _skeletonHit;  // the breaking box, a separate object
    std::string _hitAnim;

    static void Fields(engine::FieldList<Box>& f);

    void OnTriggerEnter2D(physics::Collider2D& other) override;
};

}  // namespace game
