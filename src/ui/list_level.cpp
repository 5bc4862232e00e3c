/*
 * Builds one entry per row of levels plus a footer, then serves them to the scroll view on
 * request. Awake calls Build, which registers this object as the delegate; OnOpen reloads the
 * scroller and picks the row to jump to, and GetCellView fills the views it asks for.
 */
#include "ui/list_level.h"

#include "audio/sound_manager.h"
#include "core/game_controller.h"
#include "save/section_settings.h"
#include "ui/base_button.h"
#include "ui/level_cell_view.h"
#include "ui/ui_controller.h"

namespace game {

ListLevel* ListLevel::instance = nullptr;

void ListLevel::Awake() {
    instance = this;
    BaseButton::Wire(
        backButton.Get(), [this] { OnClickBackToMainMenu(); }, "the level list");
    if (scroller) scroller->AddBeginDragListener([this] { OnBeginDrag(); });
    Build();
}

void ListLevel::OnDestroy() {
    // Another list may have taken over the pointer in its own Awake, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void ListLevel::Build() {
    if (scroller) scroller->Delegate = this;
    _data.clear();
    // Rounds up so that a partly filled last row counts: 10 levels at 3 per row give (10 + 2) / 3
    // = 4. LevelRowCellView numbers levels by its own cell count, which therefore has to equal
    // PerRow.
    const int rows = (SectionSettings::TotalLevel + PerRow() - 1) / PerRow();
    for (int r = 1; r <= rows; ++r) _data.push_back({false, r});
    _data.push_back({true, 0});
    if (scroller && showing) scroller->ReloadData();
}

engine::Object* ListLevel::GetCellView(gui::ScrollView& view, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    const int perRow = PerRow();
    if (!_data[dataIndex].footer) {
        if (!rowTemplate) return nullptr;
        engine::Object* row = view.GetCellView(*rowTemplate);
        if (!row) return nullptr;
        // The name counts from zero: with three per row, index 1 is "Cell 3 to 5" although it
        // shows levels 4 to 6.
        row->SetName("Cell " + std::to_string(dataIndex * perRow) + " to " +
                     std::to_string(dataIndex * perRow + perRow - 1));
        if (auto* cells = row->GetComponent<LevelRowCellView>()) cells->SetData(dataIndex);
        return row;
    }
    if (!footerTemplate) return nullptr;
    engine::Object* footer = view.GetCellView(*footerTemplate);
    if (footer) footer->SetName("[Cross Ads]");
    return footer;
}

void ListLevel::OnOpen(bool scrollToFirst, bool firstOpen) {
    if (container) {
        container->SetActive(true);
        container->GetTransform().SetLocalPosition({0, 0, 0});
    }
    UIController* ui = UIController::instance;
    if (ui) {
        ui->currentState = UIController::State::None;
        if (ui->gamePlay) ui->gamePlay->OnClose();
    }
    if (!scroller) return;
    scroller->ReloadData(0);
    const int perRow = PerRow();
    // Rows count from zero here, so 100 levels at three per row would give lastRow 33. Row 30 is
    // more than 2 away and gets its own jump, while rows 31 to 33 all share the jump to lastRow.
    const int lastRow = (SectionSettings::TotalLevel - 1) / perRow;
    int row = 0;
    // firstOpen outranks scrollToFirst and aims at the row of LastLevel. With neither flag the
    // current level's row is used: level 7 at three per row is (7 - 1) / 3 = 2.
    if (firstOpen)
        row = (SectionSettings::LastLevel() - 1) / perRow;
    else if (!scrollToFirst && GameController::instance)
        row = (GameController::instance->currentLevelID - 1) / perRow;
    if (scrollToFirst && !firstOpen)
        scroller->JumpToDataIndex(0, 0.5f, 0.5f);
    else if (lastRow - row > 2)
        scroller->JumpToDataIndex(row, 0.5f, 0.5f);
    else
        scroller->JumpToDataIndex(lastRow, 1.0f, 1.0f);
    showing = true;
}

void ListLevel::OnClose() {
    showing = false;
    if (container) container->SetActive(false);
}

void ListLevel::OnClickBackToMainMenu() {
    engine::Ref<ListLevel> self = this;
    // Holds a Ref because the list may be destroyed before the fade runs this. Without a
    // controller it runs at once, and the list still closes.
    auto back = [self] {
        if (UIController::instance) UIController::instance->BackToMain();
        if (auto* s = SoundManager::Instance) s->PlayBackgroundSound(s->listMusicMainMenu);
        if (self) self->OnClose();
    };
    if (UIController::instance)
        UIController::instance->StartFadeScreen(back);
    else
        back();
}

void ListLevel::OnBeginDrag() {
    if (auto* s = SoundManager::Instance) s->PlayNextPageLevel();
}

}  // namespace game
