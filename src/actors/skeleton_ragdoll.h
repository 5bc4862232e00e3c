#pragma once
// A ragdoll of a single body. Its first trigger contact spends it, and catches the projectile
// when that contact carries one, whatever state the projectile is in; the spring then stays.

#include "actors/ragdoll_part.h"

namespace game {

class SkeletonRagdoll : public RagdollPart {
public:
    static void Fields(engine::FieldList<SkeletonRagdoll>&) {}

    void StickToObject(engine::Object& obj) { AttachJoint(obj); }

    void OnTriggerEnter2D(physics::Collider2D& other) override;
};

}  // namespace game
