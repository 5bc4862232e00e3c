#pragma once
// The game flow: the list of 80 levels and their progress, loading and destroying the level
// instance, moving progress on after a win or skip, and turning a win or a loss into the
// end-of-level sequence.

#include <string>
#include <vector>

#include "core/level.h"
#include "core/level_data.h"
#include "objects/effect_complete.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_scaler.h"
#include "ui/image_capturing.h"

namespace game {

class MainLevel;

class GameController : public engine::Component {
public:
    enum class State { Menu = 0, Play = 1 };

    static GameController* instance;
    static constexpr const char* LevelPath = "Levels/Level_";

    // Designer fields.
    engine::Ref<engine::Object> levelParent;
    engine::Ref<EffectComplete> effectComplete;
    engine::Ref<gui::CanvasScaler> canvasScaler;
    engine::Ref<gui::CanvasScaler> captureCanvasScaler;
    bool unlockAllLevel = false;
    engine::Ref<ImageCapturing> imageCapturing;

    static void Fields(engine::FieldList<GameController>& f);

    // Run-time state.
    State currentState = State::Menu;
    engine::Ref<Level> currentLevel;
    engine::Ref<engine::Object> currentLevelObject;
    int currentLevelID = 1;
    std::vector<LevelData> levels;

    void LoadLevel(int id);
    void DestroyLevel();
    void NextLevelData();
    void NextLevel() { LoadLevel(currentLevelID); }
    void ReloadLevel() { LoadLevel(currentLevelID); }
    void DoWin();
    void DoLose();

    MainLevel* CurrentMainLevel() const;
    // The loaded level carries the shots of its solution, so a hint has something to show.
    bool HasStoredHint() const;
    float CurrentScreenAspect() const;
    bool LargeScreen() const { return CurrentScreenAspect() > 1.0f; }
    static float Round(float value, int digits);
    void CapturePose2WhenWin();
    // The canvas scalers' match for the screen's shape, and the borders on its edges; at start and
    // on every change of the window's size.
    void AdaptToScreen();
    void PlaySoundHint();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitLevel();

    float _designedMatch = 0.5f, _designedCaptureMatch = 0.5f;  // as the canvases were made
    bool _designedMatchKept = false;
};

}  // namespace game
