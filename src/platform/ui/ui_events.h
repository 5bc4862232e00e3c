#pragma once
// The UI's event system for one scene: finds the button under a screen point (the ray cast the
// game asks before it starts an aim) and turns a press and release over the same button into a
// click. Screen points are pixels from the top-left; canvases map them to their reference units
// the way they are drawn.

#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/engine/system.h"

namespace gui {

class Button;

class UiEvents : public engine::System {
public:
    explicit UiEvents(engine::Scene& scene);
    ~UiEvents() override;
    UiEvents(const UiEvents&) = delete;
    UiEvents& operator=(const UiEvents&) = delete;

    static UiEvents& Of(engine::Scene& scene) { return scene.Extension<UiEvents>(); }

    // The topmost active, interactable button under the point (the last one drawn), or null.
    Button* Raycast(engine::Vec2 screen) const;

    // After the pointer has latched the frame's state: clicks.
    void BeginFrame(engine::Scene& scene) override;

private:
    engine::Scene& _scene;
    engine::Ref<Button> _pressed;
};

}  // namespace gui
