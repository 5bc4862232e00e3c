#pragma once
// The promotion panel shaped like a TV, and the places in the screens that ask for it: a
// container in a screen (CrossAdsEvent) and the level list's promotion cell (CrossAdsCellView).

#include <functional>

#include "platform/engine/field_list.h"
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

class CrossAdsEvent : public engine::Component {
public:
    engine::Ref<engine::Object> container;
    // Shows the panel before the first frame, for a screen that opens with the game.
    bool showOnStart = false;

    void ShowCrossAds();
    void HideCrossAds();

    static void Fields(engine::FieldList<CrossAdsEvent>& f) {
        f.Add("container", &CrossAdsEvent::container).Add("showOnStart", &CrossAdsEvent::showOnStart);
    }

protected:
    void Start() override {
        if (showOnStart) ShowCrossAds();
    }
};

// The level list's last entry: shows the panel in its container before its first frame.
class CrossAdsCellView : public engine::Component {
public:
    engine::Ref<CrossAdsEvent> crossAds;

    void SetData(int data, int startingIndex) {
        _data = data;
        _startingIndex = startingIndex;
    }

    static void Fields(engine::FieldList<CrossAdsCellView>& f) { f.Add("crossAds", &CrossAdsCellView::crossAds); }

protected:
    void Start() override {
        if (crossAds) crossAds->ShowCrossAds();
    }

private:
    int _data = 0, _startingIndex = 0;
};

}  // namespace game
