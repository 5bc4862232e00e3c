#pragma once
// Platforms and traps that shuttle between two end points at a constant speed, starting after a
// delay and turning at each end (optionally mirroring a sprite). MoveRigidbody drives a body in
// the physics step, pushing what it meets; MoveTrap moves a transform each frame.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class Shuttle : public engine::Component {
public:
    static constexpr float ArriveDistance = 0.005f;

    engine::Ref<engine::Object> pos1;
    engine::Ref<engine::Object> pos2;
    float speed = 0;           // world units per second
    float timeDelay = 0;       // seconds before the first move
    bool contacScale = false;  // mirror objectScale at each turn
    engine::Ref<engine::Object> objectScale;

    // Run-time: the end point it heads for; none until the delay has passed.
    engine::Ref<engine::Object> target;

    // Where a mover at `p` that may travel `s` this step goes when heading for `t`.
    static engine::Vec2 StepTowards(engine::Vec2 p, engine::Vec2 t, float s);

protected:
    void Start() override;
    // The transform that moves; null while there is none.
    virtual engine::Object* Moving() const = 0;
    virtual void MoveTo(engine::Vec2 next) = 0;
    virtual void OnDelayOver() {}
    // One step of `dt` seconds: move, then turn when the end point is reached.
    void Step(float dt);

private:
    void Turn();
};

class MoveRigidbody : public Shuttle {
public:
    engine::Ref<physics::Rigidbody2D> RigidbodyMove;

    static void Fields(engine::FieldList<MoveRigidbody>& f);

protected:
    void FixedUpdate() override;
    engine::Object* Moving() const override;
    void MoveTo(engine::Vec2 next) override;
};

class MoveTrap : public Shuttle {
public:
    engine::Ref<engine::Object> trapMove;  // the first child when none is set

    static void Fields(engine::FieldList<MoveTrap>& f);

protected:
    void Update() override;
    engine::Object* Moving() const override { return trapMove.Get(); }
    void MoveTo(engine::Vec2 next) override;
    void OnDelayOver() override;
};

}  // namespace game
