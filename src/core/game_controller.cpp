/*
 * Carries the player from level to level. Awake builds the progress list from the settings,
 * LoadLevel swaps the level instance and sets the state to Play, and DoWin or DoLose set it to
 * Menu and give the level a callback that opens the result pop-up. That state is the gate: once it
 * is Menu, further results are ignored until another LoadLevel. NextLevelData moves the numbers on
 * without loading anything. Level numbers start at 1 while the list starts at 0, so level n has
 * its progress in levels[n - 1].
 */
#include "core/game_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "core/camera_viewport_handler.h"
#include "core/event_dispacher.h"
#include "core/event_name.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "core/utility.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/input/pointer_input.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/ui_controller.h"

namespace game {

GameController* GameController::instance = nullptr;

void GameController::Awake() {
    instance = this;
    // Only the primary pointer drives the game.
    input::PointerInput::Of(GetScene()).SetMultiTouchEnabled(false);
    // Must come before CurrentLevel is read, because with unlockAllLevel it rewrites that setting
    // to the last level.
    InitLevel();
    currentLevelID = SectionSettings::CurrentLevel();
}

void GameController::OnDestroy() {
    // Another controller may have taken the pointer in its own Awake; then this one must leave it
    // alone.
    if (instance == this) instance = nullptr;
}

void GameController::InitLevel() {
    levels.clear();
    if (unlockAllLevel) {
        SectionSettings::SetLastLevel(SectionSettings::TotalLevel);
        SectionSettings::SetCurrentLevel(SectionSettings::TotalLevel);
    }
    levels.reserve(SectionSettings::TotalLevel);
    for (int i = 0; i < SectionSettings::TotalLevel; ++i) {
        LevelData data(i);
        if (unlockAllLevel) data.SetState(LevelState::Pass);
        levels.push_back(data);
    }
    // Skipped under unlockAllLevel, where it would turn level 1 back from Pass to Unlock.
    if (SectionSettings::FirstOpen() && !unlockAllLevel) levels[0].SetState(LevelState::Unlock);
}

void GameController::Start() {
    currentLevelID = SectionSettings::CurrentLevel();
    float a = CurrentScreenAspect();
    UIController* ui = UIController::instance;
    // Done here and not in AdaptToScreen, which runs at every resize and would add another 100
    // each time. A 1080 by 2340 screen rounds to 0.46 and is shifted; 1080 by 2160 gives 0.5 and
    // is not.
    if (ui && ui->layoutGroup && a <= 0.47f) {
        auto& t = ui->layoutGroup->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, p.y + 100, p.z});
    }
    AdaptToScreen();
}

void GameController::AdaptToScreen() {
    const float a = CurrentScreenAspect();
    // 16:9 portrait rounds to exactly 0.56 and keeps the designed match.
    if (!_designedMatchKept) {
        // Read once, before the first overwrite. A later call would read back its own 0 or 1, and
        // a window returning to 9:16 could not regain the designed value.
        _designedMatch = canvasScaler ? canvasScaler->matchWidthOrHeight : 0.5f;
        _designedCaptureMatch = captureCanvasScaler ? captureCanvasScaler->matchWidthOrHeight : 0.5f;
        _designedMatchKept = true;
    }
    // For example, 1080 by 2340 rounds to 0.46 and gives 0, while 1536 by 2048 gives 0.75 and so
    // 1.
    float match = a < 0.56f ? 0.0f : a > 0.56f ? 1.0f : _designedMatch;
    float captureMatch = a < 0.56f ? 0.0f : a > 0.56f ? 1.0f : _designedCaptureMatch;
    if (canvasScaler) canvasScaler->matchWidthOrHeight = match;
    if (captureCanvasScaler) captureCanvasScaler->matchWidthOrHeight = captureMatch;
    if (UIController::instance) UIController::instance->HandleBorderMultiScreen();
}

float GameController::CurrentScreenAspect() const {
    return Round(engine::Screen::Aspect(), 2);
}

// Rounds to the given number of decimals, with exact halves going to the even neighbour. With two
// digits 0.5625 becomes 56.25, then 56, then 0.56; 0.125 becomes 12.5 and ends as 0.12, while
// 0.375 becomes 37.5 and ends as 0.38.
float GameController::Round(float value, int digits) {
    float m = std::pow(10.0f, static_cast<float>(digits));
    float s = value * m;
    float whole = std::trunc(s);
    float frac = s - whole;
    float result;
    if (std::fabs(frac) == 0.5f) {
        // Half way: to the even neighbour.
        bool even = std::fmod(std::fabs(whole), 2.0f) == 0.0f;
        // Truncation went towards zero, so an odd whole steps away from it: 37.5 gives 38 and
        // -37.5 gives -38.
        result = even ? whole : whole + (s > 0 ? 1.0f : -1.0f);
    } else {
        result = s >= 0 ? std::floor(s + 0.5f) : std::ceil(s - 0.5f);
    }
    return result / m;
}

void GameController::LoadLevel(int id) {
    // Numbers outside the list load the nearest level: 0 loads level 1, and one past the end loads
    // the last.
    int n = std::clamp(id, 1, SectionSettings::TotalLevel);
    UIController* ui = UIController::instance;
    if (ui && ui->gamePlay && ui->gamePlay->levelName) ui->gamePlay->levelName->text = "Level " + std::to_string(n);
    currentState = State::Play;
    std::string path = LevelPath + std::to_string(n);
    DestroyLevel();
    engine::Object* obj = GetScene().Instantiate(path, levelParent.Get());
    // Every level is made: an empty one is a broken file, which the player would see as a bare screen.
    if (obj && obj->Children().empty()) engine::Log::Error("LEVEL: " + path + " is empty: its root holds nothing");
    currentLevelObject = obj;
    // Null when the template could not be made or its root carries no Level; DoWin, DoLose and
    // HasStoredHint test for that.
    currentLevel = obj ? obj->GetComponent<Level>() : nullptr;
    currentLevelID = n;
    if (PredictionManager::instance) PredictionManager::instance->ResetHint();
    if (ui && ui->gamePlay) ui->gamePlay->ShowHintPlan("");
    // The first two levels show their hint unasked after a quarter of a second, so the hint button
    // is hidden.
    if (n == 1 || n == 2) {
        if (ui && ui->hintObj) ui->hintObj->SetActive(false);
        // Hosted by the level: a level loaded before it fires takes this one's hint with it.
        if (Level* level = currentLevel.Get()) {
            engine::Ref<engine::Object> loaded = currentLevelObject;
            Utility::Delay(
                level,
                [this, loaded] {
                    if (loaded && currentLevelObject == loaded && currentLevel) currentLevel->ShowHint();
                },
                0.25f);
        }
        if (ui && ui->tutorialPopup) ui->tutorialPopup->OnOpen();
    } else {
        // A level without a tutorial closes any still open; the hint is for sale only where one is stored.
        if (ui && ui->tutorialPopup) ui->tutorialPopup->OnClose();
        // HasStoredHint asks currentLevel, so this has to follow its assignment above.
        if (ui && ui->hintObj) ui->hintObj->SetActive(HasStoredHint());
    }
    // Undoes any zoom or move that the previous level made through ZoomAndMove.
    if (CameraViewportHandler::Instance) CameraViewportHandler::Instance->ResetToOriginal();
    if (ui && ui->skipObj) ui->skipObj->SetActive(true);
    if (Bridge::instance) Bridge::instance->SendEventLoadLevel(currentLevelID);
}

void GameController::DestroyLevel() {
    if (currentLevelObject) GetScene().Destroy(currentLevelObject.Get());
    currentLevelObject.Reset();
    currentLevel.Reset();
    // Comes last, once this controller has let go of the old level.
    engine::Resources::UnloadUnused();
}

// Advances progress after a win or a skip. With level 5 current and last, levels[4] becomes Pass,
// levels[5] is unlocked if locked, and both numbers become 6. Replaying level 3 then just moves
// the current number to 4.
void GameController::NextLevelData() {
    int last = SectionSettings::LastLevel();
    if (currentLevelID == last) {
        int finished = std::clamp(currentLevelID - 1, 0, SectionSettings::TotalLevel - 1);
        levels[finished].SetState(LevelState::Pass);
        // On the final level this clamps back to the entry just set to Pass, which is not Lock and
        // so stays as it is.
        int k = std::clamp(currentLevelID, 0, SectionSettings::TotalLevel - 1);
        if (levels[k].State() == LevelState::Lock) levels[k].SetState(LevelState::Unlock);
        SectionSettings::SetLastLevel(std::clamp(last + 1, 0, SectionSettings::TotalLevel));
    }
    currentLevelID = std::clamp(currentLevelID + 1, 0, SectionSettings::TotalLevel);
    SectionSettings::SetCurrentLevel(currentLevelID);
}

void GameController::DoWin() {
    if (!currentLevel || currentState == State::Menu) return;
    // Set before Win is called, so a loss reported while the end animation plays is dropped.
    currentState = State::Menu;
    // The win pop-up moves currentLevelID on; a level whose end animation takes no time runs the
    // callback inside Win, so the report below must not read the advanced number.
    const int wonLevel = currentLevelID;
    if (effectComplete) effectComplete->PlayEffect();
    currentLevel->Win([this] {
        UIController* ui = UIController::instance;
        if (ui && ui->winPopup) ui->winPopup->OnOpen();
        if (currentLevelID > 3 && Bridge::instance)
            Bridge::instance->ShowInterstitial(InterstitialPosition::ShowWinPopup);
    });
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->win);
    // Listeners run inside this call and already find currentState at Menu.
    EventDispacher<>::Dispatch(EventName::OnWinOrLose);
    if (UIController::instance && UIController::instance->tutorialPopup)
        UIController::instance->tutorialPopup->OnClose();
    if (Bridge::instance) Bridge::instance->SendEventCompleteLevel(wonLevel);
}

void GameController::DoLose() {
    if (!currentLevel || currentState == State::Menu) return;
    // A second gate beside currentState: a level that has already been decided cannot be lost
    // again.
    if (currentLevel->IsLose() || currentLevel->IsWin()) return;
    currentLevel->Lose([this] {
        UIController* ui = UIController::instance;
        if (ui && ui->losePopup) ui->losePopup->OnOpen();
        if (currentLevelID > 3 && Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::ShowLose);
    });
    currentState = State::Menu;
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->lose);
    EventDispacher<>::Dispatch(EventName::OnWinOrLose);
    if (UIController::instance && UIController::instance->tutorialPopup)
        UIController::instance->tutorialPopup->OnClose();
    if (Bridge::instance) Bridge::instance->SendEventFailLevel(currentLevelID);
}

// Null both without a level and for a Level of another kind, so callers must test the result.
MainLevel* GameController::CurrentMainLevel() const {
    return dynamic_cast<MainLevel*>(currentLevel.Get());
}

bool GameController::HasStoredHint() const {
    return currentLevel && currentLevel->HasHint();
}

void GameController::CapturePose2WhenWin() {
    if (!imageCapturing) return;
    imageCapturing->TakeLevelScreenshot(
        {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}

void GameController::PlaySoundHint() {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioClip(SoundManager::Instance->hintButton);
}

}  // namespace game
