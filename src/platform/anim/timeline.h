#pragma once
// One keyed property of an animation. Applying it poses a skeleton at a time of the animation.

namespace anim {

class Skeleton;

enum class TimelineType { Rotate, Translate, Scale, Attachment, Color, Event };

class Timeline {
public:
    virtual ~Timeline() = default;
    virtual TimelineType Type() const = 0;
    virtual float LastKeyTime() const = 0;
    // alpha 1 sets the keyed value; below 1 it moves the current value that far towards it (crossfades).
    virtual void Apply(Skeleton& skeleton, float time, float alpha) const = 0;
};

}  // namespace anim
