#pragma once
// A zombie's walking: each frame, while it walks, a constant horizontal speed plus gravity on the
// fall, handed to the ray-cast mover on the same object.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace game {

class Controller2D;

class ZombieMovement : public engine::Component {
public:
    // World units per second; the sign is the direction (negative walks left).
    float MoveSpeed = 6;

    static void Fields(engine::FieldList<ZombieMovement>& f);

    bool IsMoving = false;

    // For designer wiring; the game's own code sets IsMoving and MoveSpeed directly.
    void StartMove() { IsMoving = true; }
    void StopMove() { IsMoving = false; }
    void ReverseDirection() { MoveSpeed = -MoveSpeed; }

    engine::Vec3 Velocity() const { return _velocity; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vec3 _velocity{};
    engine::Ref<Controller2D> _controller;
};

}  // namespace game
