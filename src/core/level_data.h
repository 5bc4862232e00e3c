#pragma once
// The progress record of one level. Its state is read from the store the first time it is
// asked for and cached; writing it stores it at once.

#include "core/level_state.h"

namespace game {

class LevelData {
public:
    explicit LevelData(int id_) : id(id_) {}

    int id;  // zero-based: level number minus 1

    LevelState State();
    void SetState(LevelState value);

private:
    LevelState _state = LevelState::Null;
};

}  // namespace game
