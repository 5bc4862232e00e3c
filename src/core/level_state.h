#pragma once
// Shared enumerations and constants of the game flow.

namespace game {

// One level's progress; Null only as "not read yet" in memory.
enum class LevelState { Null = 0, Lock = 1, Unlock = 2, Pass = 3 };

// Where an interstitial is asked for; only ever written into a log line.
enum class InterstitialPosition {
    LoadLevel = 0,
    NextButtonClick = 1,
    ReplayButtonClick = 2,
    ShowWinPopup = 3,
    ShowLose = 4,
    BackButtonClick = 5,
};

const char* ToString(InterstitialPosition p);

struct GlobalParameters {
    static constexpr float ArrowSpeed = 10.0f;  // world units per second
    static constexpr float LineDist = 3.0f;     // aim point distance from the fire point
};

}  // namespace game
