/*
 * Each physics step adds speed times step length to the body's current angle: 90 degrees per
 * second over 0.02 s gives 1.8 degrees.
 */
#include "objects/seesaw.h"

#include "platform/physics/rigidbody2d.h"

namespace game {

void Seesaw::FixedUpdate() {
    if (_rb) _rb->MoveRotation(_rb->Rotation() + _rotateSpeed * Time().fixedDeltaTime);
}

}  // namespace game
