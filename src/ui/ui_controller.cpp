#include "ui/ui_controller.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "platform/tween/tween_system.h"
#include "save/section_settings.h"

namespace game {

UIController* UIController::instance = nullptr;

void UIController::Awake() {
    if (!instance) instance = this;
    if (playButton) playButton->AddListener([this] { OnPlayButtonClick(); });
}

void UIController::OnPlayButtonClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->playButton);
    StartFadeScreen([this] {
        if (GameController::instance) GameController::instance->LoadLevel(GameController::instance->currentLevelID);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
    });
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {

tween::Tweener<float> FadeAlpha(render::ShapeRenderer& cover, float to) {
    engine::Ref<render::ShapeRenderer> ref = &cover;
    return tween::TweenSystem::Of(cover.GetScene())
        .Manager()
        .To<float>(
            &cover.GetObject(), [ref] { return ref ? ref->fill.a : 0.0f; },
            [ref](const float& a) {
                if (ref) ref->fill.a = a;
            },
            to, UIController::FadeSeconds);
}

}  // namespace

void UIController::StartFadeScreen(std::function<void()> callback) {
    if (!fadeScreen) {
        if (callback) callback();
        return;
    }
    fadeScreen->GetObject().SetActive(true);
    FadeAlpha(*fadeScreen, 1.0f).SetEase(tween::Ease::InBack).OnComplete([this, callback] {
        EndFadeScreen();
        if (callback) callback();
    });
}

void UIController::EndFadeScreen() {
    if (!fadeScreen) return;
    engine::Ref<engine::Object> cover = &fadeScreen->GetObject();
    FadeAlpha(*fadeScreen, 0.0f).SetEase(tween::Ease::OutBack).OnComplete([cover] {
        if (cover) cover->SetActive(false);
    });
}

void UIController::HideMainMenu() {
    if (menuObj) menuObj->SetActive(false);
}

void UIController::HandleBorderMultiScreen() {}

void UIController::Start() {
    GameController* gc = GameController::instance;
    if (SectionSettings::FirstOpen()) {
        // The very first launch skips the menu and goes straight into the current level.
        SectionSettings::SetFirstOpen(false);
        HideMainMenu();
        if (gamePlay) gamePlay->OnOpen();
        if (gc) gc->LoadLevel(gc->currentLevelID);
    } else if (gc && gc->currentLevelID == SectionSettings::TotalLevel) {
        if (listLevelObj) listLevelObj->SetActive(true);
        HideMainMenu();
    }
}

}  // namespace game
