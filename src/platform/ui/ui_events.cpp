#include "platform/ui/ui_events.h"

#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"

namespace gui {
namespace {

// Pixels to the canvas object's space, the inverse of how the renderer draws a canvas: reference
// units centred on the canvas object, y up.
engine::Vec2 ToCanvas(const CanvasScaler& scaler, engine::Vec2 screen) {
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    float s = scaler.ScaleFactor(w, h);
    if (s <= 0) s = 1;
    return {(screen.x - 0.5f * w) / s, (0.5f * h - screen.y) / s};
}

void Collect(engine::Object& o, const CanvasScaler* canvas, engine::Vec2 screen, Button*& found) {
    if (!o.ActiveSelf()) return;
    if (!canvas) canvas = o.GetComponent<CanvasScaler>();
    if (canvas) {
        if (auto* b = o.GetComponent<Button>(); b && b->interactable && b->Enabled()) {
            engine::Vec2 inCanvas = ToCanvas(*canvas, screen);
            engine::Vec2 world = canvas->GetTransform().WorldMatrix().Apply(inCanvas);
            engine::Vec2 local = o.GetTransform().InverseTransformPoint(world);
            if (b->ContainsLocal(local)) found = b;  // later in the tree draws on top
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), canvas, screen, found);
}

}  // namespace

UiEvents::UiEvents(engine::Scene& scene) : _scene(scene) {
    input::PointerInput::Of(scene);  // the pointer latches before we read it
    scene.AddSystem(this);
}

UiEvents::~UiEvents() { _scene.RemoveSystem(this); }

Button* UiEvents::Raycast(engine::Vec2 screen) const {
    Button* found = nullptr;
    for (engine::Object* root : _scene.Roots()) Collect(*root, nullptr, screen, found);
    return found;
}

void UiEvents::BeginFrame(engine::Scene& scene) {
    auto& pointer = input::PointerInput::Of(scene);
    if (pointer.Down()) _pressed = Raycast(pointer.Position());
    if (pointer.Up()) {
        Button* over = Raycast(pointer.Position());
        Button* pressed = _pressed.Get();
        _pressed.Reset();
        if (pressed && pressed == over) pressed->Click();
    }
}

}  // namespace gui
