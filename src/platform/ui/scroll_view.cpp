/*
 * Turns a scroll position into the set of entry views on show. ReloadData comes first, since it
 * fills the offsets and sizes from the delegate and without them the scroll range is zero. Drags,
 * wheel steps, jumps and inertia then all go through SetScrollPosition, which clamps and calls
 * Refresh. Refresh recycles the views that left and asks the delegate for missing ones, which may
 * call back into GetCellView to reuse them.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene.h"

namespace gui {
namespace {
constexpr float StopSpeed = 1.0f;  // reference units per second
}

void ScrollView::ReloadData(float scrollPositionFactor) {
    // After a reload an index may stand for other data, so no view stays active under its old
    // index.
    for (auto& [index, view] : _active) {
        (void)index;
        view->SetActive(false);
        _recycled.push_back({CellTemplateOf(view), view});
    }
    _active.clear();
    _offsets.clear();
    _sizes.clear();
    _contentSize = 0;
    const int n = Delegate ? std::max(0, Delegate->GetNumberOfCells(*this)) : 0;
    for (int i = 0; i < n; ++i) {
        float size = std::max(0.0f, Delegate->GetCellViewSize(*this, i));
        _offsets.push_back(_contentSize);
        _sizes.push_back(size);
        // Spacing goes between entries, not after the last: three of 100 with spacing 10 start at
        // 0, 110 and 220 and total 320.
        _contentSize += size + (i + 1 < n ? spacing : 0);
    }
    _velocity = 0;
    _position = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    Refresh();
}

float ScrollView::ScrollSize() const {
    return std::max(0.0f, _contentSize - viewportSize.y);
}

void ScrollView::SetScrollPosition(float position) {
    _position = std::clamp(position, 0.0f, ScrollSize());
    Refresh();
}

void ScrollView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    if (_offsets.empty()) return;
    const int i = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    _velocity = 0;
    // An entry at 1000 of size 200, both factors 0.5 and a viewport of 1400 give 1000 + 100 - 700
    // = 400.
    SetScrollPosition(_offsets[i] + cellOffset * _sizes[i] - scrollerOffset * viewportSize.y);
}

engine::Object* ScrollView::CellTemplateOf(const engine::Object* view) const {
    for (auto& [made, source] : _madeFrom)
        if (made.Get() == view) return const_cast<engine::Object*>(source);
    // A view that GetCellView did not make has no template, so once recycled it matches no later
    // request.
    return nullptr;
}

engine::Object* ScrollView::GetCellView(engine::Object& cellTemplate) {
    for (auto it = _recycled.begin(); it != _recycled.end(); ++it)
        if (it->source == &cellTemplate && it->view) {
            engine::Object* view = it->view.Get();
            _recycled.erase(it);
            view->SetActive(true);
            return view;
        }
    engine::Object* parent = content ? content.Get() : &GetObject();
    engine::Object* view = GetScene().Instantiate(cellTemplate, parent);
    if (!view) return nullptr;
    view->SetActive(true);
    _madeFrom.emplace_back(view, &cellTemplate);
    return view;
}

void ScrollView::Refresh() {
    const float top = _position, bottom = _position + viewportSize.y;
    // Views that left the viewport go back to the recycler first, so the new ones can reuse them.
    for (auto it = _active.begin(); it != _active.end();) {
        const int i = it->first;
        if (i >= NumberOfCells() || _offsets[i] + _sizes[i] <= top || _offsets[i] >= bottom) {
            it->second->SetActive(false);
            _recycled.push_back({CellTemplateOf(it->second), it->second});
            it = _active.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < NumberOfCells() && Delegate; ++i) {
        // The same test as in the loop above, so a view just recycled is not asked for again in
        // this pass.
        if (_offsets[i] + _sizes[i] <= top || _offsets[i] >= bottom) continue;
        bool shown = std::any_of(_active.begin(), _active.end(), [i](auto& a) { return a.first == i; });
        if (shown) continue;
        engine::Object* view = Delegate->GetCellView(*this, i, i);
        if (!view) continue;
        // Centre of the entry, measured from the viewport's middle: with a height of 1400, a first
        // entry of 200 sits at 700 - 100 = 600. The scroll position is left out because
        // PlaceContent moves the parent by it.
        const float y = 0.5f * viewportSize.y - (_offsets[i] + 0.5f * _sizes[i]);
        view->GetTransform().SetLocalPosition({0, y, 0});
        _active.emplace_back(i, view);
    }
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (content) content->GetTransform().SetLocalPosition({0, _position, 0});
}

void ScrollView::BeginDrag() {
    _dragging = true;
    _velocity = 0;
    auto listeners = _onBeginDrag;
    for (auto& l : listeners)
        if (l) l();
}

void ScrollView::Drag(float upwards) {
    SetScrollPosition(_position + upwards);
}

void ScrollView::EndDrag(float upwardsPerSecond) {
    _dragging = false;
    _velocity = inertia ? upwardsPerSecond : 0;
}

void ScrollView::Wheel(float notchesDown) {
    _velocity = 0;
    SetScrollPosition(_position + notchesDown * wheelStep);
}

void ScrollView::Update() {
    if (_dragging || _velocity == 0) return;
    const float dt = Time().unscaledDeltaTime;
    const float before = _position;
    SetScrollPosition(_position + _velocity * dt);
    // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps keep
    // about 0.367 each, 0.135 together.
    _velocity *= std::pow(decelerationRate, dt);
    // At a clamped end, or slow enough to read as stopped.
    if (std::fabs(_velocity) < StopSpeed || _position == before) _velocity = 0;
}

}  // namespace gui
