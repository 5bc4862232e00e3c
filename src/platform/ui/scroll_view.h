#pragma once
// A vertical scroll view that recycles its entries: a delegate says how many entries there are,
// how tall each is and gives the view object of an entry; only the entries in sight exist as
// views, and views that scroll out are kept and handed out again (GetCellView). Dragging moves it
// with the pointer and lets it run on with inertia; the mouse wheel steps it; both ends are
// clamped. Sizes are reference units of the canvas; the viewport is `viewportSize`, centred on
// the object, and the entries hang from its top edge inside `content`.

#include <functional>
#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace gui {

class ScrollView;

class ScrollDelegate {
public:
    virtual ~ScrollDelegate() = default;
    virtual int GetNumberOfCells(ScrollView& scroller) = 0;
    virtual float GetCellViewSize(ScrollView& scroller, int dataIndex) = 0;
    // The view of an entry: usually scroller.GetCellView(template), filled with the entry's data.
    virtual engine::Object* GetCellView(ScrollView& scroller, int dataIndex, int cellIndex) = 0;
};

class ScrollView : public engine::Component {
public:
    engine::Vec2 viewportSize{1080, 1400};
    engine::Ref<engine::Object> content;
    float spacing = 0;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float wheelStep = 160;            // reference units per wheel notch

    static void Fields(engine::FieldList<ScrollView>& f);

    ScrollDelegate* Delegate = nullptr;

    // Asks the delegate again for everything; the position is the factor 0 (top) to 1 (bottom).
    void ReloadData(float scrollPositionFactor = 0);
    // Puts the point `cellOffset` (0 top .. 1 bottom) of the entry at the point `scrollerOffset`
    // (0 top .. 1 bottom) of the viewport, at once, within the clamped ends.
    void JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset);
    // A recycled view made from this template, or a fresh copy of it under `content`.
    engine::Object* GetCellView(engine::Object& cellTemplate);

    float ScrollPosition() const { return _position; }  // reference units from the top
    void SetScrollPosition(float position);
    float ScrollSize() const;  // the largest position
    float Velocity() const { return _velocity; }
    int NumberOfCells() const { return static_cast<int>(_offsets.size()); }
    // The views in sight, by entry index.
    const std::vector<std::pair<int, engine::Object*>>& ActiveCellViews() const { return _active; }

    void AddBeginDragListener(std::function<void()> l) { _onBeginDrag.push_back(std::move(l)); }

    // The pointer, through the UI's event system (units are the canvas's).
    void BeginDrag();
    void Drag(float upwards);
    void EndDrag(float upwardsPerSecond);
    void Wheel(float notchesDown);
    bool Dragging() const { return _dragging; }
    bool ContainsLocal(engine::Vec2 local) const {
        return local.x >= -0.5f * viewportSize.x && local.x <= 0.5f * viewportSize.x &&
               local.y >= -0.5f * viewportSize.y && local.y <= 0.5f * viewportSize.y;
    }

protected:
    void Update() override;

private:
    struct Recycled {
        const engine::Object* source;
        engine::Ref<engine::Object> view;
    };

    void Refresh();
    void PlaceContent();
    engine::Object* CellTemplateOf(const engine::Object* view) const;

    std::vector<float> _offsets, _sizes;  // per entry, from the top of the content
    float _contentSize = 0;
    float _position = 0;
    float _velocity = 0;
    bool _dragging = false;
    std::vector<std::pair<int, engine::Object*>> _active;
    std::vector<Recycled> _recycled;
    std::vector<std::pair<engine::Ref<engine::Object>, const engine::Object*>> _madeFrom;  // view, template
    std::vector<std::function<void()>> _onBeginDrag;
};

}  // namespace gui
