#pragma once
// The game's sound as a tool or a test sees it headless: every sound that started (game time,
// clip, source, volume) and the music as it stands, as one JSON document.

#include <string>

namespace game {

class SoundManager;

// {"played": [{"time", "clip", "source", "volume"}...], "music": {"clip", "volume", "playing",
// "fading", "enabled"}, "sound": {"enabled", "volume"}}; without a manager, an empty record.
std::string AudioDumpJson(const SoundManager* manager);

}  // namespace game
