#pragma once
// The scene's clocks. Game time is the sum of scaled frame times; real time runs on regardless of
// the time scale. Every update and routine reads time from here, never from the wall clock, so a
// headless run with a fixed frame time is reproducible.

namespace engine {

struct Clock {
    static constexpr float DefaultFixedDeltaTime = 0.02f;

    double time = 0;      // game time since start, seconds
    double realTime = 0;  // unscaled time since start, seconds
    float deltaTime = 0;  // scaled time of this frame (the fixed step while fixed steps run)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = DefaultFixedDeltaTime;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never runs more than this much game time at once
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
