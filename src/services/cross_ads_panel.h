#pragma once
// The promotion panel shaped like a TV, and the places in the screens that ask for it: a
// container in a screen (CrossAdsEvent) and the level list's promotion cell (CrossAdsCellView).

#include <functional>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/tween/animation_curve.h"

namespace gui {
class Text;
}

namespace game {

class CrossAdsPanel : public engine::Component {
public:
    engine::Ref<engine::Object> farther;
    engine::Ref<gui::Text> txtShowName;
    engine::Ref<engine::Object> tv;
    engine::Ref<engine::Object> obcrossinstall;
    tween::AnimationCurve curveIn;
    std::function<void()> OnClickCross;

    void ClickCross() {
        if (OnClickCross) OnClickCross();
    }

    static void Fields(engine::FieldList<CrossAdsPanel>&) {}
};

// The place in a screen where the one panel goes. The screen's UI shares one draw order, so the
// slot also says at which order the panel draws here: above the screen's own art, below whatever
// pop-up may cover the screen.
class CrossAdsEvent : public engine::Component {
public:
    static constexpr float ShowDelay = 0.5f;

    engine::Ref<engine::Object> container;
    int order = 40;

    void ShowCrossAds();
    void HideCrossAds();

    static void Fields(engine::FieldList<CrossAdsEvent>& f);
};

// The level list's last entry: shows the panel in its container each time the entry comes into
// view. The list recycles its entries, so a footer that scrolled away (or a list opened again)
// would otherwise keep an empty slot once the panel has moved to another screen.
class CrossAdsCellView : public engine::Component {
public:
    engine::Ref<CrossAdsEvent> crossAds;

    void SetData(int data, int startingIndex) {
        _data = data;
        _startingIndex = startingIndex;
    }

    static void Fields(engine::FieldList<CrossAdsCellView>& f);

protected:
    void OnEnable() override {
        if (crossAds) crossAds->ShowCrossAds();
    }

private:
    int _data = 0, _startingIndex = 0;
};

}  // namespace game
