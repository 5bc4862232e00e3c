// The designer field lists of the game's screens, popups and buttons.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "platform/engine/field_codec.h"
#include "services/ad_overlay.h"
#include "ui/base_button.h"
#include "ui/game_play.h"
#include "ui/image_capturing.h"
#include "ui/level_cell_view.h"
#include "ui/list_level.h"
#include "ui/lose_popup.h"
#include "ui/menu_notice.h"
#include "ui/quit_popup.h"
#include "ui/rate_controller.h"
#include "ui/rate_popup.h"
#include "ui/share_panel.h"
#include "ui/tutorial_popup.h"
#include "ui/ui_controller.h"
#include "ui/win_popup.h"

namespace game {

// Each entry pairs a text name with a pointer to a member. The compiler checks the pointer but not
// the text, so renaming a member in C++ leaves its name here as it was.
void BaseButton::Fields(engine::FieldList<BaseButton>& f) {
    f.Add("percentScale", &BaseButton::percentScale).Add("isSound", &BaseButton::isSound);
    f.Add("invokeAtOnce", &BaseButton::invokeAtOnce);
}

void GamePlay::Fields(engine::FieldList<GamePlay>& f) {
    f.Add("levelName", &GamePlay::levelName).Add("replayButton", &GamePlay::replayButton);
    f.Add("backButton", &GamePlay::backButton).Add("hintButton", &GamePlay::hintButton);
    f.Add("skipButton", &GamePlay::skipButton).Add("noVideoText", &GamePlay::noVideoText);
    f.Add("hintPlanText", &GamePlay::hintPlanText);
}

void ImageCapturing::Fields(engine::FieldList<ImageCapturing>& f) {
    f.Add("hiddenWhileCapturing", &ImageCapturing::hiddenWhileCapturing);
    f.Add("shownWhileCapturing", &ImageCapturing::shownWhileCapturing);
}

// The names keep the exact capitals of the members, as in "SpriteProcessing" beside "spritePass",
// and "ID".
void LevelCellView::Fields(engine::FieldList<LevelCellView>& f) {
    f.Add("container", &LevelCellView::container).Add("levelText", &LevelCellView::levelText);
    f.Add("bgImage", &LevelCellView::bgImage).Add("spritePass", &LevelCellView::spritePass);
    f.Add("spriteNotPass", &LevelCellView::spriteNotPass).Add("SpriteProcessing", &LevelCellView::SpriteProcessing);
    f.Add("objLock", &LevelCellView::objLock).Add("objTick", &LevelCellView::objTick);
    f.Add("button", &LevelCellView::button).Add("ID", &LevelCellView::ID).Add("state", &LevelCellView::state);
}

void LevelRowCellView::Fields(engine::FieldList<LevelRowCellView>& f) {
    f.Add("rowCellViews", &LevelRowCellView::rowCellViews);
}

void ListLevel::Fields(engine::FieldList<ListLevel>& f) {
    f.Add("container", &ListLevel::container).Add("scroller", &ListLevel::scroller);
    f.Add("rowTemplate", &ListLevel::rowTemplate).Add("footerTemplate", &ListLevel::footerTemplate);
    f.Add("backButton", &ListLevel::backButton).Add("numberOfCellsPerRow", &ListLevel::numberOfCellsPerRow);
}

// "titleText" and "tittleTexts" are two separate entries with different spellings; correcting one
// by eye can easily hit the other.
void LosePopup::Fields(engine::FieldList<LosePopup>& f) {
    f.Add("container", &LosePopup::container).Add("levelPlay", &LosePopup::levelPlay);
    f.Add("listButton", &LosePopup::listButton).Add("crossAds", &LosePopup::crossAds);
    f.Add("titleText", &LosePopup::titleText).Add("tittleTexts", &LosePopup::tittleTexts);
}

// UIController lists a ratePopup of its own. The two references are separate members, so setting
// one does not set the other.
void RateController::Fields(engine::FieldList<RateController>& f) {
    f.Add("ratePopup", &RateController::ratePopup);
}

void RatePopup::Fields(engine::FieldList<RatePopup>& f) {
    f.Add("container", &RatePopup::container).Add("btnX", &RatePopup::btnX).Add("rateButton", &RatePopup::rateButton);
}

// The stored file path is not listed, because Show supplies it at run time. A missing text or
// picture reference is tolerated: Show, SetPreview and SetStatus test each one before using it.
void SharePanel::Fields(engine::FieldList<SharePanel>& f) {
    f.Add("subjectText", &SharePanel::subjectText).Add("bodyText", &SharePanel::bodyText);
    f.Add("titleText", &SharePanel::titleText).Add("statusText", &SharePanel::statusText);
    f.Add("saveButton", &SharePanel::saveButton).Add("openButton", &SharePanel::openButton);
    f.Add("closeButton", &SharePanel::closeButton).Add("picture", &SharePanel::picture);
}

void QuitPopup::Fields(engine::FieldList<QuitPopup>& f) {
    f.Add("window", &QuitPopup::window).Add("yesButton", &QuitPopup::yesButton).Add("noButton", &QuitPopup::noButton);
}

void MenuNotice::Fields(engine::FieldList<MenuNotice>& f) {
    f.Add("panel", &MenuNotice::panel)
        .Add("messageText", &MenuNotice::messageText)
        .Add("okButton", &MenuNotice::okButton);
    f.Add("lineHeight", &MenuNotice::lineHeight);
}

void TutorialPopup::Fields(engine::FieldList<TutorialPopup>& f) {
    f.Add("container", &TutorialPopup::container).Add("tutorialLevel1", &TutorialPopup::tutorialLevel1);
    f.Add("tutorialLevel2", &TutorialPopup::tutorialLevel2).Add("okButton", &TutorialPopup::okButton);
}

// Lists the references to other screens and objects. Running state, such as currentState,
// settingGroupShowing and the panel routine, is left out and starts from the defaults in the
// header. A new reference in the class needs its own entry here to join the list.
void UIController::Fields(engine::FieldList<UIController>& f) {
    f.Add("listLevel", &UIController::listLevel).Add("winPopup", &UIController::winPopup);
    f.Add("losePopup", &UIController::losePopup).Add("tutorialPopup", &UIController::tutorialPopup);
    f.Add("gamePlay", &UIController::gamePlay).Add("hintObj", &UIController::hintObj);
    f.Add("skipObj", &UIController::skipObj).Add("layoutGroup", &UIController::layoutGroup);
    f.Add("captureCanvasObj", &UIController::captureCanvasObj).Add("menuObj", &UIController::menuObj);
    // Both covers may be unset. Without fadeScreen a change of screen still runs, but at once and
    // uncovered; without panelPopup the dimming calls return without doing anything.
    f.Add("fadeScreen", &UIController::fadeScreen).Add("panelPopup", &UIController::panelPopup);
    // listSettingButton is a list of references, and the code that animates or resets it tests
    // each element, so an empty slot is skipped.
    f.Add("crossAds", &UIController::crossAds).Add("listSettingButton", &UIController::listSettingButton);
    // Both sprites of a pair are needed: the update methods pass one or the other to the image,
    // depending on whether the setting is on.
    f.Add("musicImage", &UIController::musicImage).Add("musicEnableSprite", &UIController::musicEnableSprite);
    f.Add("musicDisableSprite", &UIController::musicDisableSprite).Add("soundImage", &UIController::soundImage);
    f.Add("soundEnableSprite", &UIController::soundEnableSprite);
    f.Add("soundDisableSprite", &UIController::soundDisableSprite);
    // The capitals differ within the four borders (_leftBorder and _topBorder, but _RightBorder
    // and _BottomBorder). The text follows the members exactly.
    f.Add("_leftBorder", &UIController::_leftBorder).Add("_RightBorder", &UIController::_RightBorder);
    f.Add("_topBorder", &UIController::_topBorder).Add("_BottomBorder", &UIController::_BottomBorder);
    // Awake reads the five menu buttons to wire their presses, so these references must be filled
    // before Awake runs.
    f.Add("playButton", &UIController::playButton).Add("levelsButton", &UIController::levelsButton);
    f.Add("settingButton", &UIController::settingButton).Add("musicButton", &UIController::musicButton);
    f.Add("soundButton", &UIController::soundButton).Add("ratePopup", &UIController::ratePopup);
    // The back action asks these two whether they are open; an unset one is simply passed over.
    f.Add("sharePanel", &UIController::sharePanel).Add("adOverlay", &UIController::adOverlay);
}

// The _leaving and checkoutSelect flags are not listed, since OnOpen sets them afresh each time
// the pop-up is shown.
void WinPopup::Fields(engine::FieldList<WinPopup>& f) {
    f.Add("container", &WinPopup::container).Add("levelPlay", &WinPopup::levelPlay);
    // buttonNext refers to the button component itself, because OnOpen switches its interactable
    // flag. The other buttons here are wired as plain objects.
    f.Add("tittleTextObjs", &WinPopup::tittleTextObjs).Add("buttonNext", &WinPopup::buttonNext);
    f.Add("listButton", &WinPopup::listButton).Add("crossAds", &WinPopup::crossAds);
    f.Add("replayButton", &WinPopup::replayButton).Add("levelsButton", &WinPopup::levelsButton);
    f.Add("menuButton", &WinPopup::menuButton).Add("shareButton", &WinPopup::shareButton);
}

}  // namespace game
