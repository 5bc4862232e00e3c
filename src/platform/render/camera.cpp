#include "platform/render/camera.h"

#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"

namespace render {
namespace {

// The cameras switched on in a scene. The main camera is asked for many times a frame (aiming,
// the pointer, drawing); with one camera on, as in every level, it is that one without a walk
// through the whole scene.
struct EnabledCameras {
    explicit EnabledCameras(engine::Scene&) {}
    std::vector<Camera*> on;
};

}  // namespace

void Camera::OnEnable() {
    GetScene().Extension<EnabledCameras>().on.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetScene().Extension<EnabledCameras>().on, this);
}

Camera* Camera::Main(const engine::Scene& scene) {
    // More than one, or one still waking: the walk decides, tagged first and then in scene order.
    if (const EnabledCameras* cameras = scene.FindExtension<EnabledCameras>(); cameras && cameras->on.size() == 1)
        return cameras->on.front();
    Camera* first = nullptr;
    for (engine::Object* root : scene.Roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>()) {
            if (!c->Enabled()) continue;
            if (c->GetObject().CompareTag("MainCamera")) return c;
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
