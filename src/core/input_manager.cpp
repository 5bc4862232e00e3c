/*
 * Polls the primary pointer once per frame and turns its state into listener calls, with screen
 * pixels for swipes and world points for hit tests. A press restarts the swipe clock and
 * reference, and held frames compare against them. Touch lookups apply the layer and trigger rules
 * here before testing a collider's shape.
 */
#include "core/input_manager.h"

#include <cmath>

#include "platform/engine/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace game {
namespace {

engine::Vec3 ScreenToWorld(engine::Scene& scene, float depth) {
    engine::Vec2 s = input::PointerInput::Of(scene).Position();
    render::Camera* cam = render::Camera::Main(scene);
    // Without a main camera the raw pixel position stands in for the world point.
    if (!cam) return {s.x, s.y, depth};
    return cam->ScreenToWorldPoint({s.x, s.y, depth});
}

}  // namespace

engine::Vec3 InputManager::PointerWorld() const {
    return ScreenToWorld(GetScene(), 0);
}

bool InputManager::TouchHits(const physics::Collider2D& c, engine::Vec2 point) const {
    int layer = c.GetObject().Layer();
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined.
    if (layer < 0 || layer >= 32 || !((physics::DefaultRaycastLayers >> layer) & 1u)) return false;
    const physics::PhysicsWorld* world = physics::PhysicsWorld::Of(GetScene());
    if (c.IsTrigger() && world && !world->QueriesHitTriggers()) return false;
    return c.OverlapPoint(point);
}

engine::Vec3 InputManager::MousePosToWorld() const {
    engine::Vec3 w = PointerWorld();
    return {w.x, w.y, 80};
}

void InputManager::Update() {
    const input::PointerInput& p = input::PointerInput::Of(GetScene());
    engine::Vec2 screen = p.Position();
    double now = Time().time;
    if (p.Down()) {
        initialWorldFingerDown = PointerWorld();
        fingerDown = screen;
        fingerUp = screen;
        fingerDownTime = now;
        OnMouseDown.Invoke();
    } else if (p.Held()) {
        runtimeWorldFingerDown = PointerWorld();
        fingerDown = screen;
        fingerUpTime = now;
        OnMouseEnter.Invoke();
        // fingerDown holds the current position and fingerUp the previous reference: moving from x
        // 100 to 112 gives dx 12, above the default 10, so a right swipe. A diagonal move can fire
        // on both axes.
        if (fingerUpTime - fingerDownTime > timeThreshold) return;
        float dx = fingerDown.x - fingerUp.x;
        if (std::fabs(dx) > swipeThreshold) (dx > 0 ? OnSwipeRight : OnSwipeLeft).Invoke();
        // Screen y runs down here, so up on the screen is a falling y.
        float dy = fingerUp.y - fingerDown.y;
        if (std::fabs(dy) > swipeThreshold) (dy > 0 ? OnSwipeUp : OnSwipeDown).Invoke();
        // The reference follows the pointer, so only a fast move between two frames is a swipe.
        fingerUp = fingerDown.XY();
    } else if (p.Up()) {
        OnMouseUp.Invoke();
    }
}

void followCamera::Update() {
    GetTransform().SetPosition(ScreenToWorld(GetScene(), 10));
}

}  // namespace game
