#pragma once
// The level a rewarded video was asked for. The reward comes after the video, and so after frames
// in which the level went on or was replaced: what it was bought for is checked when it is granted.

#include "platform/engine/object.h"

namespace game {

class Level;

class LevelTicket {
public:
    // The level now loaded (none when no level is).
    static LevelTicket OfCurrent();

    // The same level is still loaded: not replaced, reloaded or closed since.
    bool SameLevel() const;
    // ... and it is neither won nor lost.
    bool StillRunning() const;
    int LevelId() const { return _id; }

private:
    engine::Ref<Level> _level;
    int _id = 0;
};

}  // namespace game
