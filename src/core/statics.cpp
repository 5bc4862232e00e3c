// The single instances of the flow components that keep no .cpp of their own yet.
#include "audio/sound_manager.h"

namespace game {

SoundManager* SoundManager::Instance = nullptr;

}  // namespace game
