// The single instances of the flow components that keep no .cpp of their own yet.
#include "audio/sound_manager.h"
#include "core/camera_viewport_handler.h"
#include "core/prediction_manager.h"

namespace game {

PredictionManager* PredictionManager::instance = nullptr;
CameraViewportHandler* CameraViewportHandler::Instance = nullptr;
SoundManager* SoundManager::Instance = nullptr;

}  // namespace game
