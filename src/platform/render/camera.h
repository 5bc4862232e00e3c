#pragma once
// The scene's orthographic camera as a component: its object's transform is the camera position,
// `orthographicSize` is half the visible height, and the aspect follows the screen. Converts
// between screen pixels (top-left origin, y down), viewport (0..1, bottom-left) and world units.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/camera_2d.h"

namespace engine {
class Scene;
}

namespace render {

class Camera : public engine::Component {
public:
    // The sky behind everything, top to bottom of the screen: a calm dusk blue down to warm sand.
    static constexpr engine::Color DefaultBackgroundTop = engine::Color::Hex(0x3a5378);
    static constexpr engine::Color DefaultBackgroundBottom = engine::Color::Hex(0xe8cfa4);

    float orthographicSize = 5.0f;
    engine::Color backgroundTop = DefaultBackgroundTop;  // drawn opaque, whatever the alpha
    engine::Color backgroundBottom = DefaultBackgroundBottom;

    static void Fields(engine::FieldList<Camera>& f);

    // The camera tagged "MainCamera", else the first active camera; null when the scene has none.
    static Camera* Main(const engine::Scene& scene);

    float Aspect() const;
    // The 2D view this camera sees now, sized to the screen.
    Camera2D View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    // Screen (x, y) in pixels and z as the distance in front of the camera, as the engines we
    // mirror take it: the world point's z is the camera's z plus that distance.
    engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const;
    engine::Vec3 ViewportToWorldPoint(engine::Vec3 viewport) const;
    // Pixels in x and y; z is the world point's distance in front of the camera.
    engine::Vec3 WorldToScreenPoint(engine::Vec3 world) const;
};

}  // namespace render
