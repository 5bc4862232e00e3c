/*
 * The first hold saves the clock's scale and sets it to zero, and the last release puts the saved
 * scale back, so holds may overlap and end in any order.
 */
#include "platform/engine/game_pause.h"

#include "platform/engine/scene.h"

namespace engine {

GamePause& GamePause::Of(Scene& scene) {
    return scene.Extension<GamePause>();
}

void GamePause::Hold(const std::string& reason) {
    if (_reasons.count(reason)) return;
    // A later hold must not save again: it would store the 0 set here, and the last release would
    // leave the clock stopped.
    if (_reasons.empty()) {
        _timeScale = _scene.GetClock().timeScale;
        _scene.GetClock().timeScale = 0;
    }
    _reasons.insert(reason);
}

void GamePause::Release(const std::string& reason) {
    if (!_reasons.erase(reason) || !_reasons.empty()) return;
    _scene.GetClock().timeScale = _timeScale;
}

}  // namespace engine
