/*
 * Finds what lies under a screen point and turns pointer and wheel input into clicks, presses and
 * scrolls. Hit tests walk the tree from the scene's roots in draw order and then reverse the list,
 * so callers see the topmost element first. BeginFrame applies the queued wheel steps, then
 * handles press, hold and release in that order. The pressed button, the scroll view under the
 * press and the drag speed are kept from one frame to the next.
 */
#include "platform/ui/ui_events.h"

#include <cmath>

#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace gui {
namespace {

float ScaleOf(const CanvasScaler& scaler) {
    // Callers divide by the result, so a zero or negative factor is replaced by 1.
    float s =
        scaler.ScaleFactor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    return s > 0 ? s : 1;
}

// Pixels to the canvas object's space, the inverse of how the renderer draws a canvas: reference
// units centred on the canvas object, y up.
engine::Vec2 ToCanvas(const CanvasScaler& scaler, engine::Vec2 screen) {
    // In a 1080 by 1920 window at scale 1, pixel (540, 960) becomes (0, 0) and pixel (0, 0)
    // becomes (-540, 960).
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    float s = ScaleOf(scaler);
    return {(screen.x - 0.5f * w) / s, (0.5f * h - screen.y) / s};
}

struct Hit {
    engine::Object* object;
    bool interactable;  // no CanvasGroup above it switched interaction off
};

// Visits a parent before its children, which leaves `hits` in draw order. `canvas` stays null
// until the walk meets a CanvasScaler, and objects above that point are not tested.
void Collect(engine::Object& o, const CanvasScaler* canvas, bool interactable, engine::Vec2 screen,
             std::vector<Hit>& hits) {
    if (!o.ActiveSelf()) return;
    if (auto* group = o.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // This drops the whole subtree from the hits. Switching `interactable` off instead keeps
        // the objects listed, so they still stop the pointer.
        if (!group->blocksRaycasts) return;
        interactable = interactable && group->interactable;
    }
    if (!canvas) canvas = o.GetComponent<CanvasScaler>();
    if (canvas) {
        // The point goes from canvas space to world space, then through the object's inverse
        // matrix, so moved, turned and scaled objects are tested in their own space.
        engine::Vec2 world = canvas->GetTransform().WorldMatrix().Apply(ToCanvas(*canvas, screen));
        const engine::Affine2 m = o.GetTransform().WorldMatrix();
        // Shrunk to nothing (a button before it grows in) is not there to be hit.
        if (std::fabs(m.a * m.d - m.b * m.c) < 1e-6f) return;
        engine::Vec2 local = m.Inverse().Apply(world);
        bool hit = false;
        // The later tests run only while nothing has hit, so an object is listed once even when it
        // carries several of these components.
        if (auto* b = o.GetComponent<Button>(); b && b->Enabled()) hit = b->ContainsLocal(local);
        if (auto* i = o.GetComponent<Image>(); !hit && i && i->Enabled() && i->raycastTarget)
            hit = i->ContainsLocal(local);
        if (auto* s = o.GetComponent<ScrollView>(); !hit && s && s->Enabled()) hit = s->ContainsLocal(local);
        if (hit) hits.push_back({&o, interactable});
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), canvas, interactable, screen, hits);
}

std::vector<Hit> HitsAt(const engine::Scene& scene, engine::Vec2 screen) {
    std::vector<Hit> hits;
    for (engine::Object* root : scene.Roots()) Collect(*root, nullptr, true, screen, hits);
    // Later in the tree draws on top.
    return {hits.rbegin(), hits.rend()};
}

}  // namespace

UiEvents::UiEvents(engine::Scene& scene) : _scene(scene) {
    input::PointerInput::Of(scene);  // the pointer latches before we read it
    scene.AddSystem(this);
}

UiEvents::~UiEvents() {
    _scene.RemoveSystem(this);
}

std::vector<engine::Object*> UiEvents::RaycastAll(engine::Vec2 screen) const {
    std::vector<engine::Object*> out;
    for (const Hit& h : HitsAt(_scene, screen)) out.push_back(h.object);
    return out;
}

Button* UiEvents::Raycast(engine::Vec2 screen) const {
    // A scroll view passes the pointer on to the entries inside it; anything else stops it.
    for (const Hit& h : HitsAt(_scene, screen)) {
        // A button that is switched off ends the search with null; it does not let the press
        // through to a button below.
        if (auto* b = h.object->GetComponent<Button>()) return h.interactable && b->interactable ? b : nullptr;
        if (!h.object->GetComponent<ScrollView>()) return nullptr;
    }
    return nullptr;
}

std::optional<engine::Vec2> UiEvents::ScreenPointOf(const engine::Object& object) const {
    const CanvasScaler* canvas = nullptr;
    for (const engine::Object* o = &object; o && !canvas; o = o->Parent()) canvas = o->GetComponent<CanvasScaler>();
    if (!canvas) return std::nullopt;
    engine::Vec2 inCanvas = canvas->GetTransform().InverseTransformPoint(object.GetTransform().Position().XY());
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    float s = ScaleOf(*canvas);
    // The inverse of ToCanvas: the centring offset is added back and y is flipped again.
    return engine::Vec2{0.5f * w + inCanvas.x * s, 0.5f * h - inCanvas.y * s};
}

engine::Vec2 UiEvents::ScreenToCanvasUnits(engine::Vec2 screen) const {
    // There is no centring offset here, so only differences between two results mean anything. At
    // scale 0.5, moving 10 pixels up the screen is +20 units.
    const CanvasScaler* canvas = _scroll ? _scroll->GetObject().GetComponentInParent<CanvasScaler>() : nullptr;
    float s = canvas ? ScaleOf(*canvas) : 1;
    return {screen.x / s, -screen.y / s};
}

void UiEvents::ShowPressed(Button* button) {
    // The old look is put back before a new scale is saved; otherwise a shrunken scale could be
    // stored as the full size.
    if (_pressedLook) _pressedLook->GetTransform().SetLocalScale(_pressedScale);
    _pressedLook.Reset();
    if (!button) return;
    _pressedLook = &button->GetObject();
    auto& t = button->GetObject().GetTransform();
    _pressedScale = t.LocalScale();
    t.SetLocalScale({_pressedScale.x * PressedScale, _pressedScale.y * PressedScale, _pressedScale.z});
}

void UiEvents::BeginFrame(engine::Scene& scene) {
    for (const WheelStep& w : _wheel)
        for (engine::Object* o : RaycastAll(w.screen))
            if (auto* s = o->GetComponent<ScrollView>()) {
                s->Wheel(w.notches);
                break;
            }
    _wheel.clear();

    auto& pointer = input::PointerInput::Of(scene);
    const float dt = scene.GetClock().unscaledDeltaTime;
    if (pointer.Down()) {
        _pressed = Raycast(pointer.Position());
        _scroll.Reset();
        // Looked up apart from the button, so a press on a list cell arms both: a release can
        // click the cell, a long enough move drags the list.
        for (engine::Object* o : RaycastAll(pointer.Position()))
            if (auto* s = o->GetComponent<ScrollView>()) {
                _scroll = s;
                break;
            }
        _pressAt = _last = pointer.Position();
        _speed = 0;
        _dragging = false;
        ShowPressed(_pressed.Get());
    } else if (pointer.Held() && _scroll) {
        // Measured from the press point in reference units, and only vertically. At scale 0.5, 12
        // pixels make 24 units and start the drag.
        engine::Vec2 moved = ScreenToCanvasUnits(pointer.Position()) - ScreenToCanvasUnits(_pressAt);
        if (!_dragging && std::fabs(moved.y) >= DragThreshold) {
            // A drag of the list is no tap on the cell it started on.
            _dragging = true;
            _pressed.Reset();
            ShowPressed(nullptr);
            _scroll->BeginDrag();
        }
        if (_dragging) {
            // Counted from the last frame, not from the press, so the list does not jump by the
            // threshold distance when the drag starts.
            float up = ScreenToCanvasUnits(pointer.Position()).y - ScreenToCanvasUnits(_last).y;
            _scroll->Drag(up);
            // Averages the old speed with this frame's: a steady 1000 units per second reads 500,
            // 750, 875. The check avoids dividing by a zero frame time.
            if (dt > 0) _speed = 0.5f * _speed + 0.5f * (up / dt);
        }
        _last = pointer.Position();
    }
    // Not an else branch, so a frame that reports both Down and Up still clicks.
    if (pointer.Up()) {
        // Restores the full size before the ray cast below, so the release is tested against the
        // unshrunk button.
        ShowPressed(nullptr);
        if (_dragging && _scroll) _scroll->EndDrag(_speed);
        _dragging = false;
        _scroll.Reset();
        Button* over = Raycast(pointer.Position());
        Button* pressed = _pressed.Get();
        _pressed.Reset();
        // Runs last, once the press state is cleared, so nothing here depends on what the click's
        // listeners change.
        if (pressed && pressed == over) pressed->Click();
    }
}

}  // namespace gui
