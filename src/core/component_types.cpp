#include "core/component_types.h"

#include "audio/sound_manager.h"
#include "core/camera_viewport_handler.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "objects/effect_complete.h"
#include "objects/show_hide.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"
#include "services/bridge.h"
#include "ui/popups.h"
#include "ui/ui_controller.h"

namespace game {

void RegisterComponentTypes() {
    auto& r = engine::Registry::Instance();
    // Engine layer.
    r.Register<gui::CanvasScaler>("CanvasScaler");
    r.Register<gui::Text>("Text");
    // Game flow.
    r.Register<GameController>("GameController");
    r.Register<Level>("Level");
    r.Register<MainLevel>("MainLevel");
    r.Register<ItemLevel>("ItemLevel");
    r.Register<PredictionManager>("PredictionManager");
    r.Register<CameraViewportHandler>("CameraViewportHandler");
    // Level objects.
    r.Register<ShowHide>("ShowHide");
    r.Register<EffectComplete>("EffectComplete");
    // Audio.
    r.Register<SoundManager>("SoundManager");
    // Screens.
    r.Register<UIController>("UIController");
    r.Register<GamePlay>("GamePlay");
    r.Register<WinPopup>("WinPopup");
    r.Register<LosePopup>("LosePopup");
    r.Register<TutorialPopup>("TutorialPopup");
    // Services.
    r.Register<Bridge>("Bridge");
}

}  // namespace game
