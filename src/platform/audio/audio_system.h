#pragma once
// Moves a scene's voices on with the scene's unscaled frame time, so sounds end on the clock the
// scene runs on (an exact frame count in headless runs) and pausing the game does not cut them.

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
};

}  // namespace audio
