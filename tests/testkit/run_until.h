#pragma once
// Runs frames of a scene until a condition holds, for tests that wait on what the game does.

#include "platform/engine/scene.h"

namespace game::test {

// Frames of `frame` seconds until `done` holds (true) or `seconds` have passed (false).
template <class F>
bool RunUntil(engine::Scene& scene, F done, float seconds, float frame = 1.0f / 60.0f) {
    for (float t = 0; t < seconds; t += frame) {
        scene.Tick(frame);
        if (done()) return true;
    }
    return false;
}

}  // namespace game::test
