/*
 * Connects the camera component to the Camera2D maths. Each conversion builds a fresh view from
 * the transform, the orthographic size and the current screen size, so a moved camera or resized
 * screen counts from the next call. Depth bypasses the view and is only offset by the camera's z.
 */
#include "platform/render/camera.h"

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"

namespace render {

Camera* Camera::Main(const engine::Scene& scene) {
    Camera* first = nullptr;
    for (engine::Object* root : scene.Roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>()) {
            if (!c->Enabled()) continue;
            if (c->GetObject().CompareTag("MainCamera")) return c;
            // Only a fallback: the search goes on, since a tagged camera found later still wins.
            if (!first) first = c;
        }
    return first;
}

float Camera::Aspect() const {
    return engine::Screen::Aspect();
}

Camera2D Camera::View() const {
    // A bad size in data (zero, negative) keeps the view's default rather than a division by zero.
    return Camera2D(GetTransform().Position().XY(), orthographicSize, engine::Screen::Width(),
                    engine::Screen::Height());
}

engine::Vec3 Camera::ScreenToWorldPoint(engine::Vec3 screen) const {
    engine::Vec2 w = View().ScreenToWorld(screen.XY());
    // With the camera at z = -10, a screen z of 10 lands on the world plane z = 0.
    return {w.x, w.y, GetTransform().Position().z + screen.z};
}

engine::Vec3 Camera::ViewportToWorldPoint(engine::Vec3 viewport) const {
    engine::Vec2 w = View().ViewportToWorld(viewport.XY());
    return {w.x, w.y, GetTransform().Position().z + viewport.z};
}

engine::Vec3 Camera::WorldToScreenPoint(engine::Vec3 world) const {
    engine::Vec2 s = View().WorldToScreen(world.XY());
    return {s.x, s.y, world.z - GetTransform().Position().z};
}

}  // namespace render
