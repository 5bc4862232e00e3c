/*
 * Keeps one current entry per track, each with a queue behind it (_next) and possibly an entry
 * fading out beneath it (_mixingFrom). Update moves the time on, hands over to queued entries and
 * calls listeners; Apply then poses a skeleton from the times reached. A replaced entry first
 * becomes the fading one, then goes to _retired, and is freed when the outermost guarded call
 * returns. Listeners may change the tracks in the middle of a call, so the code looks the current
 * entry up again after firing them.
 */
#include "platform/anim/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/skeleton.h"
#include "platform/engine/log.h"

namespace anim {
namespace {

// NaN and both infinities become 0 as well, so a bad setting cannot spread into track times.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

// Marks a public call in progress; the outermost one frees the entries that ended during it.
class AnimationState::Busy {
public:
    explicit Busy(AnimationState& state) : _state(state) { ++_state._busy; }
    ~Busy() {
        // Calls nest: SetAnimation from a listener inside Update raises the count to 2, and its
        // return must not free entries that Update still refers to.
        if (--_state._busy == 0) _state._retired.clear();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    AnimationState& _state;
};

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

void AnimationState::SetTimeScale(float timeScale) {
    _timeScale = NonNegative(timeScale);
}
void AnimationState::SetDefaultMix(float seconds) {
    _defaultMix = NonNegative(seconds);
}

const Animation* AnimationState::Lookup(std::string_view animationName) const {
    const Animation* animation = _data->FindAnimation(animationName);
    if (!animation)
        engine::Log::Error("ANIM: skeleton '" + _data->Name() + "' has no animation '" + std::string(animationName) +
                           "'");
    return animation;
}

// Besides reporting misuse, the upper limit bounds how far SetAnimation can grow the track list.
bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < MaxTracks) return true;
    engine::Log::Error("ANIM: track " + std::to_string(track) + " is outside 0.." + std::to_string(MaxTracks - 1));
    return false;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    // Checks against the tracks created so far, so a valid but unused track number gives nullptr
    // without an error line.
    return track >= 0 && track < static_cast<int>(_tracks.size()) ? _tracks[track].get() : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const Animation* animation = Lookup(animationName);
    if (!animation || !CheckTrack(track)) return nullptr;
    Busy busy(*this);
    if (track >= static_cast<int>(_tracks.size())) _tracks.resize(track + 1);
    auto entry = std::make_unique<TrackEntry>(*animation, track, loop);
    entry->SetMixDuration(_defaultMix);
    TrackEntry* started = entry.get();
    Replace(track, std::move(entry));
    // A start listener may already have replaced it.
    return _tracks[track].get() == started ? started : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    const Animation* animation = Lookup(animationName);
    if (!animation || !CheckTrack(track)) return nullptr;
    TrackEntry* last = GetCurrent(track);
    // The default crossfade is harmless here, as there is no earlier entry to fade from.
    if (!last) return SetAnimation(track, animationName, loop);
    while (last->_next) last = last->_next.get();

    auto entry = std::make_unique<TrackEntry>(*animation, track, loop);
    entry->SetMixDuration(_defaultMix);
    double start = std::isfinite(delay) ? delay : 0.0;
    if (start <= 0.0) {
        const double duration = last->GetAnimation().Duration();
        double end = std::max(duration, last->_trackTime);
        // For a loop, the end is that of the pass now playing: duration 2 at track time 5 gives 2
        // * (1 + 2) = 6. With delay 0 and a 0.2 crossfade the start is 5.8; a delay of -0.5 makes
        // it 5.3.
        if (last->_loop && duration > 0.0) end = duration * (1.0 + std::floor(last->_trackTime / duration));
        start = std::max(0.0, end + start - entry->MixDuration());
    }
    entry->_delay = start;
    last->_next = std::move(entry);
    return last->_next.get();
}

void AnimationState::ClearTrack(int track) {
    TrackEntry* current = GetCurrent(track);
    if (!current) return;
    Busy busy(*this);
    // The track is emptied before the end listeners run, so one of them can start a new animation
    // on it. The guard keeps the entry behind current alive meanwhile; its queue goes with it
    // without end calls.
    Retire(std::move(_tracks[track]));
    _listeners.FireEntry(Kind::End, *current);
}

void AnimationState::ClearTracks() {
    Busy busy(*this);
    // Goes by index because a listener may enlarge the list. An animation it starts on a track
    // already passed survives the sweep.
    for (int track = 0; track < static_cast<int>(_tracks.size()); ++track) ClearTrack(track);
}

void AnimationState::Replace(int track, std::unique_ptr<TrackEntry> entry) {
    std::unique_ptr<TrackEntry> old = std::move(_tracks[track]);
    TrackEntry* started = entry.get();
    // The new entry is in place before the end listeners run, so they find it as the current one.
    // End comes before start, and start is skipped if an end listener has already replaced the
    // entry.
    _tracks[track] = std::move(entry);
    if (old) {
        TrackEntry* ended = old.get();
        ended->_next.reset();  // queued entries never started, so they get no end
        // One entry fades out at a time; one already fading out under the old entry goes now. Keeping the
        // old entry even without a crossfade lets the caller still set a mix duration on the new one.
        if (ended->_mixingFrom) Retire(std::move(ended->_mixingFrom));
        started->_mixingFrom = std::move(old);
        started->_mixTime = 0.0f;
        _listeners.FireEntry(Kind::End, *ended);
    }
    if (_tracks[track].get() == started) _listeners.FireEntry(Kind::Start, *started);
}

void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    // Apply does not reset attachments in general, so the slots keyed by the entry and by those
    // fading beneath it are noted for a reset at the next Apply. Repeated slots do no harm.
    for (const TrackEntry* e = entry.get(); e; e = e->_mixingFrom.get())
        for (int slot : e->GetAnimation().KeyedSlots()) _slotsToReset.push_back(slot);
    _retired.push_back(std::move(entry));
}

void AnimationState::PruneFinishedMix(TrackEntry& entry) {
    // With >= a crossfade of 0 seconds is over at the first check.
    if (entry._mixingFrom && entry._mixTime >= entry._mixDuration) Retire(std::move(entry._mixingFrom));
}

void AnimationState::Update(float dt) {
    if (_updating) {
        engine::Log::Warning("ANIM: Update called from an animation listener was ignored");
        return;
    }
    Busy busy(*this);
    _updating = true;
    // Clears the flag on every way out, even when a listener throws; otherwise all later updates
    // would be refused.
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clearUpdating{_updating};
    const double delta = std::isfinite(dt) && dt > 0.0f ? static_cast<double>(dt) * _timeScale : 0.0;
    // By index: a listener may start an animation on a new, higher track.
    for (int track = 0; track < static_cast<int>(_tracks.size()); ++track) UpdateTrack(track, delta);
}

void AnimationState::UpdateTrack(int track, double delta) {
    TrackEntry* entry = _tracks[track].get();
    if (!entry) return;
    double scaled = delta * entry->_timeScale;
    // Hand over to queued entries that come due within this step, passing on the time left over.
    while (entry->_next) {
        TrackEntry* next = entry->_next.get();
        // Negative when the queued start already lies behind the current time; the handover then
        // happens at once and uses up no time.
        const double until = next->_delay - entry->_trackTime;
        if (until > scaled) break;
        const double used = std::max(until, 0.0);
        // To the start time itself rather than by a difference, which could round short of a pass's end.
        if (!AdvanceEntry(*entry, std::max(next->_delay, entry->_trackTime))) return;
        // The leftover is turned back into unscaled time for the next entry's own scale. With
        // delta 0.1, scale 2 and 0.1 of track time until the start, (0.2 - 0.1) / 2 leaves 0.05.
        const double left = entry->_timeScale > 0.0f ? (scaled - used) / entry->_timeScale : delta;
        // The queued entry is moved out before Replace drops the old entry's queue, so it and
        // whatever waits behind it survive.
        Replace(track, std::move(entry->_next));
        if (_tracks[track].get() != next) return;
        entry = next;
        scaled = left * entry->_timeScale;
    }
    if (!AdvanceEntry(*entry, entry->_trackTime + scaled)) return;
    if (TrackEntry* from = entry->_mixingFrom.get()) {
        from->_trackTime += delta * from->_timeScale;  // fading out: posed, but its events no longer fire
        // The fade runs on the new entry's scaled time, so a time scale of 0 on that entry holds
        // the fade as well.
        entry->_mixTime += static_cast<float>(scaled);
        PruneFinishedMix(*entry);
    }
}

// False when a listener took the entry off its track; the rest of what it passed is then dropped.
bool AnimationState::AdvanceEntry(TrackEntry& entry, double trackTime) {
    std::vector<TrackOccurrence> passed;
    entry.AdvanceTo(trackTime, passed);
    const int track = entry.TrackIndex();
    for (const TrackOccurrence& occurrence : passed) {
        // Comparing addresses is reliable because an entry that ended stays allocated during the
        // call, so a new one cannot take its place in memory.
        if (_tracks[track].get() != &entry) return false;
        if (occurrence.kind == TrackOccurrence::Kind::Event)
            _listeners.FireEvent(entry, *occurrence.event);
        else
            _listeners.FireEntry(Kind::Complete, entry);
    }
    return _tracks[track].get() == &entry;
}

bool AnimationState::Apply(Skeleton& skeleton) {
    // Compares the data object itself, not its name, since bone and slot indices are meaningful
    // just within the same data.
    if (&skeleton.Data() != _data.get()) {
        engine::Log::Error("ANIM: animation state of '" + _data->Name() + "' applied to a skeleton of '" +
                           skeleton.Data().Name() + "'");
        return false;
    }
    Busy busy(*this);
    // Must come before the slot reset below, so that slots of a fade that ends here are restored
    // in this same pose.
    for (auto& entry : _tracks)
        if (entry) PruneFinishedMix(*entry);

    skeleton.SetBonesToSetupPose();
    for (Slot& slot : skeleton.Slots()) slot.SetColor(slot.Data().color);
    for (int slot : _slotsToReset) skeleton.Slots()[slot].SetToSetupAttachment();
    _slotsToReset.clear();

    for (auto& entry : _tracks) {
        if (!entry) continue;
        float alpha = 1.0f;
        if (const TrackEntry* from = entry->_mixingFrom.get()) {
            from->GetAnimation().Apply(skeleton, from->AnimationTime(), 1.0f);
            // Finished fades were removed above, so the duration is above 0 here and alpha stays
            // below 1: 0.05 into a 0.2 fade gives 0.25 over the old pose laid down at full
            // strength.
            alpha = entry->_mixTime / entry->_mixDuration;
        }
        entry->GetAnimation().Apply(skeleton, entry->AnimationTime(), alpha);
    }
    return true;
}

}  // namespace anim
