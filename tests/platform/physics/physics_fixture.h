/*
 * Gives every physics test its own scene and world, and turns contact callbacks into strings that
 * can be compared. A test builds objects with Box and Ball, attaches a Probe with AddProbe and
 * then advances the scene. During the steps the world calls the Probe, which stores one Hit per
 * report, and the test reads them back through Events, Count and First.
 */
#pragma once
// A scene with a physics world, builders for bodies and colliders, and a receiver that records
// the contact reports it gets.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_receiver.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register_components.h"
#include "platform/physics/rigidbody2d.h"

namespace physics_test {

using engine::Object;
using engine::Vec2;
using physics::RigidbodyType2D;

// Has to be both a component, so that it can sit on an object, and a ContactReceiver, so that the
// reports reach it.
class Probe : public engine::Component, public physics::ContactReceiver {
public:
    struct Hit {
        std::string what;  // "CollisionEnter Ground"
        Vec2 point, normal, relativeVelocity;
        int contacts = 0;
    };
    std::vector<Hit> hits;
    std::vector<std::string>* journal = nullptr;  // shared by several probes: "Arrow: TriggerEnter Zombie"
    // Optional hooks that let a test act in the middle of a report. The hit is stored before the
    // hook runs, so it is kept even if the hook destroys or deactivates objects.
    std::function<void(physics::Collider2D&)> onTriggerEnter;
    std::function<void(const physics::Collision2D&)> onCollisionEnter;

    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.what);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& h : hits) n += h.what == what;
        return n;
    }
    // The pointer leads into hits, so it is valid only until the next report is added. Take it
    // after the scene has run; it is null when nothing matches.
    const Hit* First(const std::string& what) const {
        for (auto& h : hits)
            if (h.what == what) return &h;
        return nullptr;
    }

    void OnTriggerEnter2D(physics::Collider2D& o) override {
        Add("TriggerEnter", o);
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(physics::Collider2D& o) override { Add("TriggerStay", o); }
    void OnTriggerExit2D(physics::Collider2D& o) override { Add("TriggerExit", o); }
    void OnCollisionEnter2D(const physics::Collision2D& c) override {
        Add("CollisionEnter", c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const physics::Collision2D& c) override { Add("CollisionStay", c); }
    void OnCollisionExit2D(const physics::Collision2D& c) override { Add("CollisionExit", c); }

private:
    void Keep(const Hit& h) {
        hits.push_back(h);
        // The journal line starts with the receiver's own name, as several probes write to the
        // same list and its order is the order of the reports.
        if (journal) journal->push_back(GetObject().Name() + ": " + h.what);
    }
    // Trigger reports carry no contact data, so contacts stays 0 and only the name is filled in.
    void Add(const std::string& kind, physics::Collider2D& o) {
        Hit h;
        h.what = kind + " " + o.GetObject().Name();
        Keep(h);
    }
    void Add(const std::string& kind, const physics::Collision2D& c) {
        Hit h;
        h.what = kind + " " + c.GameObject().Name();
        h.contacts = static_cast<int>(c.contacts.size());
        // A report may come without contact points. Point and normal then keep their defaults;
        // otherwise only the first contact is stored, while the count covers all of them.
        if (!c.contacts.empty()) {
            h.point = c.contacts[0].point;
            h.normal = c.contacts[0].normal;
        }
        h.relativeVelocity = c.relativeVelocity;
        Keep(h);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Runs once for every test, so registering the components again must do no harm.
    PhysicsTest() { physics::RegisterComponents(); }

    static constexpr float Frame = 1.0f / 60;

    // A box object; `type` empty makes a static collider without a body.
    Object* Box(const std::string& name, Vec2 pos, Vec2 size, std::optional<RigidbodyType2D> type = std::nullopt,
                bool trigger = false, Object* parent = nullptr) {
        Object* o = scene.CreateObject(name, parent);
        // The position is set before the components are added, so the shape is created in its
        // place and needs no later sync.
        o->GetTransform().SetPosition(pos);
        if (type) o->AddComponent<physics::Rigidbody2D>()->SetBodyType(*type);
        auto* box = o->AddComponent<physics::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return o;
    }
    Object* Ball(const std::string& name, Vec2 pos, float radius, std::optional<RigidbodyType2D> type,
                 bool trigger = false) {
        Object* o = scene.CreateObject(name);
        o->GetTransform().SetPosition(pos);
        if (type) o->AddComponent<physics::Rigidbody2D>()->SetBodyType(*type);
        auto* c = o->AddComponent<physics::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return o;
    }
    // Meant for objects built with a body type; those without one have no Rigidbody2D to return.
    static physics::Rigidbody2D* Rb(Object* o) { return o->GetComponent<physics::Rigidbody2D>(); }
    static Probe* AddProbe(Object* o) { return o->AddComponent<Probe>(); }
    // Fixed steps happen at 0.02 s boundaries of game time; this runs exactly `steps` of them.
    void Steps(int steps) { scene.RunFrames(steps, 0.02f); }

    // The scene must be declared before the world. The world is built from it and, as members are
    // destroyed in reverse order, also goes before it.
    engine::Scene scene;
    physics::PhysicsWorld world{scene};
};

}  // namespace physics_test
