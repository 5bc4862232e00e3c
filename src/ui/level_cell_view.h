#pragma once
// One row of the level list and its cells. A cell shows one level as passed (a tick), unlocked,
// or locked (a padlock in place of the number, its button off): the three looks differ by shape,
// not by colour alone. Its button is named "Level N" after the level it starts.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class LevelCellView : public engine::Component {
public:
    engine::Ref<engine::Object> container;
    engine::Ref<gui::Text> levelText;
    engine::Ref<gui::Image> bgImage;
    engine::Ref<engine::Object> spritePass, spriteNotPass, SpriteProcessing;
    engine::Ref<engine::Object> objLock, objTick;
    engine::Ref<gui::Button> button;

    int ID = 0;
    int state = 0;  // the LevelState shown, for dumps and tests

    static void Fields(engine::FieldList<LevelCellView>& f);

    static constexpr engine::Color LockedText{154 / 255.0f, 160 / 255.0f, 172 / 255.0f, 1};

    void SetData(int idCell);
    void OnLevelButtonClick();

protected:
    void Awake() override;
};

class LevelRowCellView : public engine::Component {
public:
    std::vector<engine::Ref<LevelCellView>> rowCellViews;

    static void Fields(engine::FieldList<LevelRowCellView>& f);

    void SetData(int startingIndex);
};

}  // namespace game
