#pragma once
// Moves a scene's voices on with the scene's unscaled frame time, so sounds end on the clock the
// scene runs on (an exact frame count in headless runs). While the game is paused (engine::GamePause)
// they stand still where they are and go on from there, the music too.

#include "platform/engine/scene.h"
#include "platform/engine/system.h"

namespace audio {

class AudioSystem : public engine::System {
public:
    explicit AudioSystem(engine::Scene& scene);
    ~AudioSystem() override;  // the scene's voices end with it

    static AudioSystem& Of(engine::Scene& scene) { return scene.Extension<AudioSystem>(); }

    void LateFrame(engine::Scene& scene) override;

private:
    engine::Scene& _scene;
    bool _paused = false;
};

}  // namespace audio
