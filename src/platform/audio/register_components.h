#pragma once
// Registers the audio component types with the engine registry:
//
//   AudioSource   clip (resource path such as "Sounds/win", or null), volume (0..1), loop,
//                 playOnAwake, mute

namespace audio {

void RegisterComponents();

}  // namespace audio
