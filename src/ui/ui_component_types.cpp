/*
 * Gives the engine's registry a text name for each UI component class listed here, in one call.
 */
#include "ui/ui_component_types.h"

#include "platform/engine/registry.h"
#include "ui/base_button.h"
#include "ui/image_capturing.h"
#include "ui/level_cell_view.h"
#include "ui/menu_notice.h"
#include "ui/quit_popup.h"
#include "ui/rate_controller.h"
#include "ui/rate_popup.h"
#include "ui/share_panel.h"
#include "ui/ui_controller.h"

namespace game {

// The name is a separate string, so renaming a class does not change it. GamePlay, ListLevel and
// the win, lose and tutorial pop-ups have no include of their own here; their headers arrive
// through ui_controller.h.
void RegisterUiComponentTypes() {
    auto& r = engine::Registry::Instance();
    r.Register<UIController>("UIController");
    r.Register<GamePlay>("GamePlay");
    r.Register<ListLevel>("ListLevel");
    r.Register<LevelRowCellView>("LevelRowCellView");
    r.Register<LevelCellView>("LevelCellView");
    r.Register<WinPopup>("WinPopup");
    r.Register<LosePopup>("LosePopup");
    r.Register<TutorialPopup>("TutorialPopup");
    r.Register<RateController>("RateController");
    r.Register<RatePopup>("RatePopup");
    r.Register<BaseButton>("BaseButton");
    r.Register<ImageCapturing>("ImageCapturing");
    r.Register<SharePanel>("SharePanel");
    r.Register<QuitPopup>("QuitPopup");
    r.Register<MenuNotice>("MenuNotice");
}

}  // namespace game
