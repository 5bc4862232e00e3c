/*
 * Poses one slot from its keys: attachments switch in steps, colours are sampled and blended by
 * alpha.
 */
#include "platform/anim/slot_timelines.h"

#include <algorithm>

#include "platform/anim/skeleton.h"

namespace anim {

void AttachmentTimeline::Apply(Skeleton& skeleton, float time, float) const {
    if (_keys.empty() || time < _keys.front().time) return;
    // Finds the first key later than time; the one before it applies. With keys at 0, 1 and 2,
    // time 1.5 uses key 1, as does exactly 1.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    Slot& slot = skeleton.Slots()[_slot];
    const int index = (next - 1)->attachment;
    slot.SetAttachment(index < 0 ? nullptr : &slot.Data().attachments[index]);
}

void ColorTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    std::array<float, 4> value;
    if (!_keys.Sample(time, value)) return;
    Slot& slot = skeleton.Slots()[_slot];
    const Color target{value[0], value[1], value[2], value[3]};
    slot.SetColor(alpha >= 1.0f ? target : Color::Lerp(slot.GetColor(), target, alpha));
}

}  // namespace anim
