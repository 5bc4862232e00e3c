#pragma once
// A link of a hanging chain: a projectile touching it cuts the link's own hinge and the hinges it
// lists, so whatever hung on them falls. Later hits only play the sound again.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/hinge_joint2d.h"

namespace game {

class ObjChain : public engine::Component, public physics::ContactReceiver {
public:
    std::vector<engine::Ref<physics::HingeJoint2D>> destroyHingejoints;

    static void Fields(engine::FieldList<ObjChain>& f);

    void OnTriggerEnter2D(physics::Collider2D& other) override;

protected:
    void Start() override;

private:
    engine::Ref<physics::HingeJoint2D> _hingeJoint;
};

}  // namespace game
