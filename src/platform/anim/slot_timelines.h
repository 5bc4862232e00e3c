#pragma once
// Timelines that key a slot: which attachment it shows, and its colour.

#include <vector>

#include "platform/anim/keyframes.h"
#include "platform/anim/timeline.h"

namespace anim {

// Holds each key's attachment until the next key; -1 removes the attachment. A slot that a playing
// animation keys this way follows the animation on every apply, so a slot the game hides by call
// must not be keyed by the animations that play meanwhile.
class AttachmentTimeline final : public Timeline {
public:
    struct Key {
        float time = 0.0f;
        int attachment = -1;  // index into the slot's attachments
    };

    AttachmentTimeline(int slot, std::vector<Key> keys) : _slot(slot), _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Attachment; }
    float LastKeyTime() const override { return _keys.empty() ? 0.0f : _keys.back().time; }
    // Attachments do not blend: during a crossfade the incoming animation's choice shows at once.
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    int SlotIndex() const { return _slot; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    int _slot;
    std::vector<Key> _keys;
};

// Keys the slot's colour (absolute RGBA, not relative to the setup colour).
class ColorTimeline final : public Timeline {
public:
    ColorTimeline(int slot, Keyframes<4> keys) : _slot(slot), _keys(std::move(keys)) {}
    TimelineType Type() const override { return TimelineType::Color; }
    float LastKeyTime() const override { return _keys.LastTime(); }
    void Apply(Skeleton& skeleton, float time, float alpha) const override;
    int SlotIndex() const { return _slot; }
    const Keyframes<4>& Keys() const { return _keys; }

private:
    int _slot;
    Keyframes<4> _keys;
};

}  // namespace anim
