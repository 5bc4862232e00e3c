#include "platform/input/pointer_input.h"

namespace input {

PointerInput::PointerInput(engine::Scene& scene) : _scene(scene) {
    scene.AddSystem(this);
}

PointerInput::~PointerInput() {
    _scene.RemoveSystem(this);
}

void PointerInput::Press(engine::Vec2 screen) {
    _queue.push_back({Event::Kind::Press, screen});
}
void PointerInput::Move(engine::Vec2 screen) {
    _queue.push_back({Event::Kind::Move, screen});
}
void PointerInput::Release(engine::Vec2 screen) {
    _queue.push_back({Event::Kind::Release, screen});
}

void PointerInput::BeginFrame(engine::Scene&) {
    _down = _up = false;
    // One change of the button per frame: a press and a release arriving within one frame are
    // seen in two frames, so a reader that tests "pressed" before "released" never loses either.
    bool changed = false;
    while (!_queue.empty()) {
        const Event e = _queue.front();
        if (e.kind == Event::Kind::Press) {
            if (_pressed) {  // a repeated press while held is only a move
                _position = e.position;
                _queue.pop_front();
                continue;
            }
            if (changed) break;
            _pressed = true;
            _down = true;
            changed = true;
        } else if (e.kind == Event::Kind::Release) {
            if (!_pressed) {
                _position = e.position;
                _queue.pop_front();
                continue;
            }
            if (changed) break;
            _pressed = false;
            _up = true;
            changed = true;
        }
        _position = e.position;
        _queue.pop_front();
    }
    // Held covers the press frame too, as a button that is down is held; the release frame is not.
    _held = _pressed;
}

int PointerInput::TouchCount() const {
    if (!_pressed && !_up) return 0;
    return 1 + (_multiTouch ? _extraTouches : 0);
}

}  // namespace input
