/*
 * Enters AudioSource in the engine's shared registry under the name "AudioSource".
 */
#include "platform/audio/register_components.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/registry.h"

namespace audio {

void RegisterComponents() {
    engine::Registry::Instance().Register<AudioSource>("AudioSource");
}

}  // namespace audio
