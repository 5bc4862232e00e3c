#pragma once
// Names of the events that travel through EventDispacher.

namespace game {

struct EventName {
    // One argument: the scene object of an arrow that has just been stuck anew.
    static constexpr const char* OnChangeStickTarget = "OnChangeStickTarget";
    // No argument: a level has just been won or lost.
    static constexpr const char* OnWinOrLose = "OnWinOrLose";
};

}  // namespace game
