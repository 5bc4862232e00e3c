#pragma once
// The primary pointer (first touch or left mouse button) as the game sees it during one frame:
// pressed this frame, held, released this frame, its screen position and the touch count.
// Devices (SDL events) or a script feed raw events at any time; BeginFrame latches them, so every
// reader in the frame sees the same answer.

#include <deque>

#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/engine/system.h"

namespace input {

class PointerInput : public engine::System {
public:
    explicit PointerInput(engine::Scene& scene);
    ~PointerInput() override;
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The scene's pointer, made on first use and destroyed with the scene.
    static PointerInput& Of(engine::Scene& scene) { return scene.Extension<PointerInput>(); }

    // Raw events in screen pixels (origin top-left, y down); they take effect at the next BeginFrame.
    void Press(engine::Vec2 screen);
    void Move(engine::Vec2 screen);
    void Release(engine::Vec2 screen);
    // Extra fingers only count when multi-touch is on; the primary pointer is never affected.
    void SetExtraTouches(int count) { _extraTouches = count < 0 ? 0 : count; }

    void BeginFrame(engine::Scene&) override;

    // The latched state of this frame.
    bool Down() const { return _down; }
    bool Held() const { return _held; }
    bool Up() const { return _up; }
    engine::Vec2 Position() const { return _position; }
    int TouchCount() const;

    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool on) { _multiTouch = on; }

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        engine::Vec2 position;
    };

    engine::Scene& _scene;
    std::deque<Event> _queue;
    engine::Vec2 _position;
    bool _pressed = false;  // the button's state after the latest latched event
    bool _down = false, _held = false, _up = false;
    bool _multiTouch = false;
    int _extraTouches = 0;
};

}  // namespace input
