#pragma once
// One animation playing (or queued) on a track of an AnimationState, with its own clock.

#include <memory>
#include <vector>

#include "platform/anim/animation.h"

namespace anim {

// Something a track entry passed while its time advanced, in the order it happened.
struct TrackOccurrence {
    enum class Kind { Event, Complete };
    Kind kind = Kind::Event;
    const EventData* event = nullptr;  // for Kind::Event
};

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int trackIndex, bool loop);

    const Animation& GetAnimation() const { return *_animation; }
    int TrackIndex() const { return _trackIndex; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Multiplies the state's time scale for this entry only; 0 freezes it. Time never runs backwards:
    // negative and non-finite values count as 0.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale);

    // Seconds since the entry started, after time scales; keeps growing past the end of the animation.
    float TrackTime() const { return static_cast<float>(_trackTime); }
    // A jump: keys between the old and the new time do not fire, a key at exactly the new time does.
    void SetTrackTime(float trackTime);
    // Where in the animation the entry is: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    // The entry has reached the end of its animation at least once.
    bool IsComplete() const { return _trackTime >= _animation->Duration(); }

    // Crossfade length when this entry replaces another on its track; set it before the next Update.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds);
    // For a queued entry: the track time of the entry before it at which this one starts.
    float Delay() const { return static_cast<float>(_delay); }

    // Moves the clock forward to `trackTime` and appends what it passed: each event key once per pass
    // through the animation, keys at 0 included when the entry has just started or jumped, and a completion
    // at the end of each pass (of the one pass, when not looping).
    void AdvanceTo(double trackTime, std::vector<TrackOccurrence>& out);

private:
    friend class AnimationState;

    void AdvancePass(double from, double to, bool fromIncluded, double passStart, double passEnd,
                     std::vector<TrackOccurrence>& out) const;

    const Animation* _animation;
    int _trackIndex;
    bool _loop;
    float _timeScale = 1.0f;
    // Double: a looping entry may play for hours, and its key times are checked against sums of frames.
    double _trackTime = 0.0;
    bool _startIncluded = true;  // the next Advance also fires keys at exactly _trackTime
    float _mixDuration = 0.0f;

    // Owned by the AnimationState's track bookkeeping.
    double _delay = 0.0;
    float _mixTime = 0.0f;
    std::unique_ptr<TrackEntry> _next;        // queued after this one
    std::unique_ptr<TrackEntry> _mixingFrom;  // being faded out under this one
};

}  // namespace anim
