/*
 * Joins the scene as a system for its whole lifetime and advances that scene's voices in the
 * shared AudioDevice every late frame.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_device.h"

namespace audio {

AudioSystem::AudioSystem(engine::Scene& scene) : _scene(scene) {
    scene.AddSystem(this);
}

AudioSystem::~AudioSystem() {
    AudioDevice::Get().StopOwner(&_scene);
    _scene.RemoveSystem(this);
}

void AudioSystem::LateFrame(engine::Scene& scene) {
    AudioDevice::Get().Advance(&scene, scene.GetClock().unscaledDeltaTime);
}

}  // namespace audio
