#pragma once
// The archer's stun: when a thrown bone hits the collider on this object, the archer is hidden
// and a separate stunned figure plays for 2 seconds before the player may aim again.

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Charactor;

class CharactorStun : public engine::Component {
public:
    static constexpr float StunSeconds = 2.0f;

    engine::Ref<Charactor> _charactor;
    engine::Ref<anim::SkeletonAnimation> _skeletonAnim;  // the stunned figure
    std::string _idleAnim = "idle";
    std::string _stunAnim = "stun";

    static void Fields(engine::FieldList<CharactorStun>& f);

    void Stun();
};

}  // namespace game
