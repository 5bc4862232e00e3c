/*
 * Each frame ages the piece first, so the frame that reaches its lifetime destroys the object and
 * returns before gravity, movement or spin.
 */
#include "actors/tumbling_piece.h"

#include "platform/engine/scene.h"

namespace game {

void TumblingPiece::Update() {
    const float dt = static_cast<float>(Time().deltaTime);
    _age += dt;
    if (_age >= lifetime) {
        GetScene().Destroy(&GetObject());
        return;
    }
    velocity.y -= gravity * dt;
    auto& t = GetTransform();
    t.SetPosition(t.Position() + engine::Vec3{velocity.x * dt, velocity.y * dt, 0});
    t.SetRotation(t.Rotation() + spin * dt);
}

}  // namespace game
