#pragma once
// A bomb (a trigger): a flying arrow, a zombie, the hostage, the archer or a box touching it sets
// it off once. The bomb vanishes and its explosion object, moved under the level so it outlives
// the bomb, plays its blast for half a second.

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class TrapBoom : public engine::Component, public physics::ContactReceiver {
public:
    static constexpr float ExplosionTime = 0.5f;

    engine::Ref<anim::SkeletonAnimation> _skeletonHit;  // on the explosion object
    std::string _hitAnim;

    static void Fields(engine::FieldList<TrapBoom>& f);

    void OnTriggerEnter2D(physics::Collider2D& other) override;

private:
    static bool SetsOff(const engine::Object& other);
    void Explode();
};

}  // namespace game
