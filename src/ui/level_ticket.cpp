/*
 * Remembers the loaded level and its id together, and later compares both with the controller's
 * current ones; an empty ticket matches nothing.
 */
#include "ui/level_ticket.h"

#include "core/game_controller.h"

namespace game {

LevelTicket LevelTicket::OfCurrent() {
    LevelTicket t;
    if (GameController* gc = GameController::instance) {
        t._level = gc->currentLevel;
        t._id = gc->currentLevelID;
    }
    return t;
}

bool LevelTicket::SameLevel() const {
    GameController* gc = GameController::instance;
    return gc && _level && gc->currentLevel.Get() == _level.Get() && gc->currentLevelID == _id;
}

bool LevelTicket::StillRunning() const {
    // SameLevel goes first because it proves _level is set.
    return SameLevel() && !_level->IsWin() && !_level->IsLose();
}

}  // namespace game
