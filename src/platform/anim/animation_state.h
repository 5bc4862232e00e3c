#pragma once
// Plays animations of one SkeletonData on numbered tracks, fires their event keys and poses one Skeleton.
// Per frame: Update(dt), then Apply(skeleton), then skeleton.UpdateWorldTransform().

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/state_listeners.h"
#include "platform/anim/track_entry.h"

namespace anim {

class Skeleton;
class SkeletonData;

// Higher tracks are laid over lower ones.
class AnimationState {
public:
    using EventListener = StateListeners::EventListener;
    using EntryListener = StateListeners::EntryListener;
    static constexpr int MaxTracks = 32;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *_data; }

    // Starts the named animation on the track now, ending what played there and dropping what was queued.
    // An unknown name or a track outside 0..MaxTracks-1 is an error line and nullptr. An entry pointer
    // stays valid until its entry ends (is replaced or cleared) and the call that ended it returns.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues the animation to start `delay` seconds of the previous entry's track time after that entry
    // started; a delay <= 0 counts from the end of the previous entry's current pass (minus the crossfade).
    // On an empty track it starts at once.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;

    // Multiplies every track's time; 0 freezes the whole skeleton. Negative or non-finite counts as 0.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale);
    // Crossfade given to new entries (seconds); 0, the default, switches at once.
    float DefaultMix() const { return _defaultMix; }
    void SetDefaultMix(float seconds);

    // Advances every track by dt seconds times the time scales and calls the listeners for what was passed.
    // Listeners may set, add or clear animations; calling Update from a listener is refused.
    void Update(float dt);
    // Poses the skeleton from its setup pose: bones and slot colours are reset, then each track's keyed
    // values are laid over them. Attachments change only where a timeline keys them, so attachments set
    // by the game stay. False, with an error line, for a skeleton of other data.
    bool Apply(Skeleton& skeleton);

    int AddEventListener(EventListener listener) { return _listeners.AddEvent(std::move(listener)); }
    int AddStartListener(EntryListener listener) { return _listeners.AddEntry(Kind::Start, std::move(listener)); }
    int AddCompleteListener(EntryListener listener) { return _listeners.AddEntry(Kind::Complete, std::move(listener)); }
    int AddEndListener(EntryListener listener) { return _listeners.AddEntry(Kind::End, std::move(listener)); }
    void RemoveListener(int id) { _listeners.Remove(id); }

private:
    using Kind = StateListeners::Kind;
    class Busy;

    const Animation* Lookup(std::string_view animationName) const;
    bool CheckTrack(int track) const;
    void Replace(int track, std::unique_ptr<TrackEntry> entry);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void PruneFinishedMix(TrackEntry& entry);
    void UpdateTrack(int track, double delta);
    bool AdvanceEntry(TrackEntry& entry, double trackTime);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<TrackEntry>> _tracks;
    // Ended entries live until the outermost call that ended them returns, so listeners can use them.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    std::vector<int> _slotsToReset;
    StateListeners _listeners;
    float _timeScale = 1.0f;
    float _defaultMix = 0.0f;
    int _busy = 0;
    bool _updating = false;
};

}  // namespace anim
