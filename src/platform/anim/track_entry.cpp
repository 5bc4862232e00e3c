#include "platform/anim/track_entry.h"

#include <algorithm>
#include <cmath>

namespace anim {
namespace {

// A loop far shorter than one step (a tiny duration, a huge time scale) would pass its end more often
// than anything could follow, and past 2^53 passes a count in doubles no longer moves on: a step walks
// this many passes at most, the last ones.
constexpr double MaxPassesPerStep = 1000;

float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

TrackEntry::TrackEntry(const Animation& animation, int trackIndex, bool loop)
    : _animation(&animation), _trackIndex(trackIndex), _loop(loop) {}

void TrackEntry::SetTimeScale(float timeScale) {
    _timeScale = NonNegative(timeScale);
}

void TrackEntry::SetTrackTime(float trackTime) {
    _trackTime = NonNegative(trackTime);
    _startIncluded = true;
}

void TrackEntry::SetMixDuration(float seconds) {
    _mixDuration = NonNegative(seconds);
}

float TrackEntry::AnimationTime() const {
    const double duration = _animation->Duration();
    if (duration <= 0.0) return 0.0f;
    if (!_loop) return static_cast<float>(std::min(_trackTime, duration));
    return static_cast<float>(std::fmod(_trackTime, duration));
}

void TrackEntry::AdvanceTo(double trackTime, std::vector<TrackOccurrence>& out) {
    const double from = _trackTime;
    const double to = std::max(from, trackTime);
    const bool fromIncluded = _startIncluded;
    _trackTime = to;
    _startIncluded = false;

    const double duration = _animation->Duration();
    // A zero-length loop would pass its end endlessly in no time: it plays its one pass, like a non-loop.
    if (!_loop || duration <= 0.0) {
        AdvancePass(from, to, fromIncluded, 0.0, duration, out);
        return;
    }
    // Pass p covers track times [p * duration, (p + 1) * duration]. One pass more on each side than the
    // division suggests, so a key that lands on a pass boundary is neither lost nor doubled by rounding;
    // the window test inside decides alone.
    const double lastPass = std::floor(to / duration) + 1.0;
    const double firstPass = std::max({0.0, std::floor(from / duration) - 1.0, lastPass - MaxPassesPerStep});
    const int passes = static_cast<int>(std::min(lastPass - firstPass, MaxPassesPerStep));
    for (int i = 0; i <= passes; ++i) {
        const double pass = firstPass + i;
        AdvancePass(from, to, fromIncluded, pass * duration, (pass + 1.0) * duration, out);
    }
}

void TrackEntry::AdvancePass(double from, double to, bool fromIncluded, double passStart, double passEnd,
                             std::vector<TrackOccurrence>& out) const {
    auto inWindow = [&](double t) { return (t > from || (fromIncluded && t >= from)) && t <= to; };
    for (const EventData* event : _animation->EventsByTime()) {
        // Keys past an explicit, shorter duration are never reached.
        if (event->time > _animation->Duration()) break;
        // A key at the very end is placed exactly where the pass ends, so it cannot round past a hand-over
        // to a queued entry that starts there.
        const double t = event->time >= _animation->Duration() ? passEnd : passStart + event->time;
        if (inWindow(t)) out.push_back({TrackOccurrence::Kind::Event, event});
    }
    if (inWindow(passEnd)) out.push_back({TrackOccurrence::Kind::Complete, nullptr});
}

}  // namespace anim
