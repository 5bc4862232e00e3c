#pragma once
// What the hostage's and the archer's hit boxes share: the ragdoll template and lose set they
// carry, and the death when something on their kill lists reaches them (ragdoll, hit effect on
// what struck, and, while the level is open, the lose set and the loss). Each figure names its
// kill lists as data: one for the triggers it enters, one for the bodies that strike it.

#include <span>

#include "core/show_hide.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/physics/contact_receiver.h"

namespace game {

class FigureHitBox : public engine::Component, public physics::ContactReceiver {
public:
    // Designer fields, listed by each figure.
    engine::ObjectTemplate _hitRagdoll;
    engine::Ref<ShowHide> ShowHideLose;

    // The ragdoll has been spawned (or, for the archer, its spawn attempted); at most once.
    bool IsRagdollSpawn = false;

    // Puts the figure's ragdoll in its place once and switches the figure off.
    virtual void SpawnLoseRagdoll() = 0;

    // The figure dies of `other` reaching it at `hitPoint`.
    void DieByContact(engine::Object& other, engine::Vec2 hitPoint);

    void OnTriggerEnter2D(physics::Collider2D& other) override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

protected:
    // True when `other` carries the level object this test stands for.
    using KillTest = bool (*)(const engine::Object& other);
    template <class T>
    static bool Carries(const engine::Object& other) {
        return other.GetComponent<T>() != nullptr;  // switched-off behaviours count too
    }

    struct KillLists {
        std::span<const KillTest> triggers;    // trigger areas the figure enters
        std::span<const KillTest> collisions;  // bodies that strike it
    };
    virtual KillLists Kills() const = 0;
    // What else a death hides while the level is still open (after the lose set is chosen).
    virtual void HideOnLoss() {}

private:
    static bool AnyOf(std::span<const KillTest> tests, const engine::Object& other);
};

}  // namespace game
