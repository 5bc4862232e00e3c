/*
 * Fills reusable list cells from level numbers and starts a level when a cell is pressed. A row
 * turns its zero-based index into one-based level numbers, and each cell looks up that level's
 * state in GameController to choose its sprite, text colour and whether the button reacts. A press
 * loads the ID kept from the last fill, so SetData has to come first.
 */
#include "ui/level_cell_view.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "save/section_settings.h"
#include "services/bridge.h"
#include "ui/ui_controller.h"

namespace game {

void LevelCellView::Awake() {
    if (button) button->AddListener([this] { OnLevelButtonClick(); });
}

void LevelCellView::SetData(int idCell) {
    const bool exists = idCell >= 1 && idCell <= SectionSettings::TotalLevel;
    if (container) container->SetActive(exists);
    // Cells are reused, so the marks of the level shown before are cleared ahead of the early
    // returns; only the matching case turns one on again.
    if (objLock) objLock->SetActive(false);
    if (objTick) objTick->SetActive(false);
    if (levelText) levelText->GetObject().SetActive(true);
    if (!exists) return;
    ID = idCell;
    if (levelText) levelText->text = std::to_string(ID);
    if (button) button->GetObject().SetName("Level " + std::to_string(ID));
    GameController* gc = GameController::instance;
    // Level numbers start at 1 and the vector at 0: ID 1 reads levels[0], so the vector needs at
    // least ID entries.
    if (!gc || static_cast<int>(gc->levels.size()) < ID) return;
    const LevelState s = gc->levels[ID - 1].State();
    auto look = [this](engine::Object* sprite, engine::Color text, bool enabled) {
        if (bgImage) bgImage->SetSprite(sprite);
        if (levelText) levelText->color = text;
        if (button) button->interactable = enabled;
    };
    switch (s) {
        case LevelState::Pass:
            look(spritePass.Get(), engine::Color::White(), true);
            if (objTick) objTick->SetActive(true);
            break;
        case LevelState::Lock:
            look(spriteNotPass.Get(), LockedText, false);
            if (objLock) objLock->SetActive(true);
            if (levelText) levelText->GetObject().SetActive(false);
            break;
        case LevelState::Unlock:
            look(SpriteProcessing.Get(), engine::Color::White(), true);
            break;
        default:
            return;
    }
    state = static_cast<int>(s);
}

void LevelCellView::OnLevelButtonClick() {
    if (auto* s = SoundManager::Instance) s->PlayAudioClip(s->sellecLevel);
    if (Bridge::instance) Bridge::instance->ShowInterstitial(InterstitialPosition::LoadLevel);
    UIController* ui = UIController::instance;
    const int id = ID;  // this view is recycled when the list closes
    if (ui && ui->listLevel) ui->listLevel->OnClose();
    if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
    if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicGamePlay);
    if (GameController::instance) GameController::instance->LoadLevel(id);
}

void LevelRowCellView::SetData(int startingIndex) {
    const int n = static_cast<int>(rowCellViews.size());
    // With three cells, index 2 gives levels 7, 8 and 9. An empty slot still uses up its number,
    // so the cells after it don't shift.
    for (int i = 0; i < n; ++i)
        if (rowCellViews[i]) rowCellViews[i]->SetData(startingIndex * n + i + 1);
}

}  // namespace game
