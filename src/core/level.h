#pragma once
// Base behaviour of every level root: the win/lose flags, the show/hide sets applied at the end,
// and the hooks the game controller calls. The shooter level derives from it.

#include <functional>

#include "core/show_hide.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Level : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<ShowHide> showhideWin;

    static void Fields(engine::FieldList<Level>& f);

    bool IsWin() const { return _isWin; }
    bool IsLose() const { return _isLose; }
    // The lose set of whoever caused the loss, stored just before it is reported.
    ShowHide* CurrentShowHide() const { return _currentShowHide.Get(); }
    void SetCurrentShowHide(ShowHide* s) { _currentShowHide = s; }

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void Win(Callback /*callback*/) {}
    virtual void Lose(Callback /*callback*/) {}
    virtual void ShowHint() {}
    virtual void HideHint() {}
    // It carries a hint to show (a stored solution); without one the hint is not offered.
    virtual bool HasHint() const { return false; }

protected:
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }

    bool _isWin = false;
    bool _isLose = false;
    engine::Ref<ShowHide> _currentShowHide;
};

// An empty marker that level templates may carry; nothing looks for it.
class ItemLevel : public engine::Component {};

}  // namespace game
