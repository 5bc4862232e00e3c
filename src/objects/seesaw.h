#pragma once
// A platform that keeps turning at a constant rate, moved as a kinematic body so that what lies
// on it is carried round.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class Seesaw : public engine::Component {
public:
    engine::Ref<physics::Rigidbody2D> _rb;
    float _rotateSpeed = 0;  // degrees per second

    static void Fields(engine::FieldList<Seesaw>& f);

protected:
    void FixedUpdate() override;
};

}  // namespace game
