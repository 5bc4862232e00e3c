/*
 * Ties a scene to the audio device: late in each frame it passes on a change of the game's pause
 * and, while unpaused, advances the scene's voices by unscaled time.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_device.h"
#include "platform/engine/game_pause.h"

namespace audio {

AudioSystem::AudioSystem(engine::Scene& scene) : _scene(scene) {
    scene.AddSystem(this);
}

AudioSystem::~AudioSystem() {
    // The device is shared by the whole process, so a pause set here must not outlast this system.
    if (_paused) AudioDevice::Get().SetPaused(false);
    AudioDevice::Get().StopOwner(&_scene);
    _scene.RemoveSystem(this);
}

void AudioSystem::LateFrame(engine::Scene& scene) {
    const engine::GamePause* pause = scene.FindExtension<engine::GamePause>();
    const bool paused = pause && pause->Paused();
    if (paused != _paused) {
        _paused = paused;
        AudioDevice::Get().SetPaused(paused);
    }
    if (!paused) AudioDevice::Get().Advance(&scene, scene.GetClock().unscaledDeltaTime);
}

}  // namespace audio
