#pragma once
// A level whose end animation takes no time: Win and Lose set their flag and run the
// controller's callback at once, so the whole end sequence can be seen within one call.

#include "core/game_controller.h"
#include "core/level.h"

namespace game::test {

class InstantLevel : public Level {
public:
    int wins = 0, loses = 0, hints = 0;

    void Win(Callback callback) override {
        _isWin = true;
        ++wins;
        if (callback) callback();
    }
    void Lose(Callback callback) override {
        _isLose = true;
        ++loses;
        if (callback) callback();
    }
    void ShowHint() override { ++hints; }
    bool HasHint() const override { return true; }

    void MarkWon() { _isWin = true; }
    void MarkLost() { _isLose = true; }

    // Puts an instant level on the controller's loaded level object and makes it the current level.
    static InstantLevel& Into(GameController& gc) {
        auto* level = gc.currentLevelObject->AddComponent<InstantLevel>();
        gc.currentLevel = level;
        return *level;
    }
};

}  // namespace game::test
