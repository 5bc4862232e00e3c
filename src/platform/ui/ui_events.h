#pragma once
// The UI's event system for one scene: ray casts a screen point through every canvas (buttons,
// images that take ray casts, scroll views), turns a press and release over the same button into
// a click, shows a held button pressed, hands drags and the mouse wheel to the scroll view under
// the pointer. Screen points are pixels from the top-left; canvases map them to their reference
// units the way they are drawn.

#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/engine/system.h"

namespace gui {

class Button;
class ScrollView;

class UiEvents : public engine::System {
public:
    // Pointer travel (reference units) after which a press on a scroll view becomes a drag.
    static constexpr float DragThreshold = 24;
    // A held button shrinks to this share of its size: the pressed look.
    static constexpr float PressedScale = 0.94f;

    explicit UiEvents(engine::Scene& scene);
    ~UiEvents() override;
    UiEvents(const UiEvents&) = delete;
    UiEvents& operator=(const UiEvents&) = delete;

    static UiEvents& Of(engine::Scene& scene) { return scene.Extension<UiEvents>(); }

    // Every element under the point that takes ray casts, topmost (the last drawn) first.
    std::vector<engine::Object*> RaycastAll(engine::Vec2 screen) const;
    // The topmost interactable button under the point, when nothing above it catches the pointer.
    Button* Raycast(engine::Vec2 screen) const;
    bool IsOverUi(engine::Vec2 screen) const { return !RaycastAll(screen).empty(); }
    // Where an object of a canvas lies on the screen (pixels); empty when it is on no canvas.
    std::optional<engine::Vec2> ScreenPointOf(const engine::Object& object) const;

    // The mouse wheel at a screen point: positive notches scroll down. Applied at the next frame.
    void Wheel(engine::Vec2 screen, float notchesDown) { _wheel.push_back({screen, notchesDown}); }

    // After the pointer has latched the frame's state: clicks, drags and the wheel.
    void BeginFrame(engine::Scene& scene) override;

private:
    void ShowPressed(Button* button);
    engine::Vec2 ScreenToCanvasUnits(engine::Vec2 screen) const;

    engine::Scene& _scene;
    engine::Ref<Button> _pressed;
    engine::Ref<engine::Object> _pressedLook;  // the held button's object, shown smaller
    engine::Vec3 _pressedScale;
    engine::Ref<ScrollView> _scroll;  // the scroll view under the press, until the release
    engine::Vec2 _pressAt, _last;
    float _speed = 0;
    bool _dragging = false;
    struct WheelStep {
        engine::Vec2 screen;
        float notches;
    };
    std::vector<WheelStep> _wheel;
};

}  // namespace gui
