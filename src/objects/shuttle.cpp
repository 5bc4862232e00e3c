/*
 * Moves something back and forth between two points: the base class picks the end point and the
 * next position, and the subclasses supply what moves and in which update. Step stays idle until
 * the delay started in Start has set `target`.
 */
#include "objects/shuttle.h"

#include "core/utility.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

// From (0, 0) to (3, 4) the distance is 5: s = 1 gives (0.6, 0.8), and s = 5 or more gives `t`
// itself, so there is no overshoot. Testing p == t first avoids dividing by zero.
engine::Vec2 Shuttle::StepTowards(engine::Vec2 p, engine::Vec2 t, float s) {
    engine::Vec2 d = t - p;
    if (p == t || (s >= 0 && d.SqrLength() <= s * s)) return t;
    return p + d * (s / d.Length());
}

void Shuttle::Start() {
    Utility::Delay(
        this,
        [this] {
            target = pos2;
            OnDelayOver();
        },
        timeDelay);
}

void Shuttle::Step(float dt) {
    engine::Object* moving = Moving();
    if (!moving || !target) return;
    engine::Vec2 p = moving->GetTransform().Position().XY();
    engine::Vec2 t = target->GetTransform().Position().XY();
    MoveTo(StepTowards(p, t, speed * dt));
    // A body has not moved yet (that happens in the coming physics step), so it turns one step
    // after it arrives.
    if (engine::Vec2::Distance(moving->GetTransform().Position().XY(), t) <= ArriveDistance) Turn();
}

void Shuttle::Turn() {
    // The first trip heads for pos2, so the first turn picks pos1.
    target = target == pos1 ? pos2 : pos1;
    if (contacScale && objectScale) {
        engine::Vec3 s = objectScale->GetTransform().LocalScale();
        objectScale->GetTransform().SetLocalScale({-s.x, s.y, 0});
    }
}

void MoveRigidbody::FixedUpdate() {
    Step(Time().fixedDeltaTime);
}

engine::Object* MoveRigidbody::Moving() const {
    return RigidbodyMove ? &RigidbodyMove->GetObject() : nullptr;
}

void MoveRigidbody::MoveTo(engine::Vec2 next) {
    RigidbodyMove->MovePosition(next);
}

void MoveTrap::Update() {
    Step(Time().deltaTime);
}

void MoveTrap::MoveTo(engine::Vec2 next) {
    trapMove->GetTransform().SetPosition({next.x, next.y, 0});
}

// The child is looked up only now; Step has no target before this anyway.
void MoveTrap::OnDelayOver() {
    if (!trapMove && GetObject().ChildCount() > 0) trapMove = GetObject().Child(0);
}

}  // namespace game
