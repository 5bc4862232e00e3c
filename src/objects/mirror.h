#pragma once
// A mirror in a level: a trigger on the aim line's layer that turns a flying arrow the way the
// aim line reflects off it, so that the drawn path is the path the arrow takes.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class Bullet;

class Mirror : public engine::Component, public physics::ContactReceiver {
public:
    // How far behind an arrow the ray that finds the mirror's surface starts: more than an arrow
    // travels in a step plus half its length, so the ray starts outside the mirror.
    static constexpr float LookBack = 1.0f;

    static void Fields(engine::FieldList<Mirror>&) {}

    void OnTriggerEnter2D(physics::Collider2D& other) override;

private:
    void Reflect(Bullet& arrow);
};

}  // namespace game
