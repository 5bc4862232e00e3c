/*
 * Owns the running tweens, advances them once a frame and applies bulk operations by target or id.
 * Tween callbacks may call back in here while the list is being walked, so _busy counts the walks
 * in progress: new tweens may be appended meanwhile, but none is erased. Killed tweens therefore
 * stay in the list, skipped, until a Sweep outside any walk. Callers get only weak pointers, so a
 * tween's life does not depend on them.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace tween {
namespace {

// A NaN added to a tween's elapsed time would stay there for good, so bad times count as 0 and the
// frame moves nothing on that clock.
float CheckedFrameTime(float dt, const char* clock) {
    if (std::isfinite(dt) && dt >= 0.0f) return dt;
    engine::Log::Error(std::string("TWEEN: ") + clock + " frame time " + std::to_string(dt) + " ignored");
    return 0.0f;
}

}  // namespace

Tweener<float> TweenManager::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter and setter share this number, which lives as long as either of them. The tween
    // has no target, so only its handle, its id or KillAll can reach it.
    auto value = std::make_shared<float>(from);
    return To<float>(
        nullptr, [value] { return *value; },
        [value, onValue = std::move(onValue)](const float& v) {
            *value = v;
            if (onValue) onValue(v);
        },
        to, duration);
}

std::weak_ptr<Tween> TweenManager::Add(std::shared_ptr<Tween> tween) {
    _tweens.push_back(tween);
    return tween;
}

std::weak_ptr<Tween> TweenManager::Reject() {
    engine::Log::Error("TWEEN: tween needs both a getter and a setter; not started");
    // An empty pointer makes a handle whose calls do nothing.
    return {};
}

void TweenManager::Update(float gameDt, float realDt) {
    // A nested run would advance tweens twice in one frame. ForEach raises _busy too, so callbacks
    // run by a bulk kill are also refused.
    if (_busy > 0) {
        engine::Log::Error("TWEEN: Update called from inside a tween callback; ignored");
        return;
    }
    gameDt = CheckedFrameTime(gameDt, "game");
    realDt = CheckedFrameTime(realDt, "real");
    // Clears tweens killed since the last frame, as ForEach does not sweep.
    Sweep();
    ++_busy;
    // Only the tweens that existed when the frame began; a copy of each pointer, since callbacks
    // may append to the list and move its storage.
    const std::size_t count = _tweens.size();
    // With 3 tweens, one added by a callback lands at index 3 and first advances in the next
    // Update.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        tween->Advance(gameDt, realDt);
    }
    --_busy;
    // Must follow the decrement, because Sweep does nothing while _busy is above 0.
    Sweep();
}

// Returns how many tweens were acted on. Each is tested when its turn comes, so one killed by an
// earlier callback is neither touched nor counted. Walks may nest, which is why _busy is a counter
// and not a flag.
int TweenManager::ForEach(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& act) {
    ++_busy;
    int acted = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->IsKilled() || !match(*tween)) continue;
        act(*tween);
        ++acted;
    }
    --_busy;
    return acted;
}

void TweenManager::Sweep() {
    if (_busy > 0) return;
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    // Without this check, null would match every tween that has no target, such as those made by
    // Float.
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.Target() == target; },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // Ids match by type as well as value: the int 1 is not the string "1". An unset id matches the
    // tweens that were never given one.
    return ForEach([&id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::RestartById(const TweenId& id) {
    // Also replays finished tweens whose auto-kill is off; killed ones are out of reach.
    return ForEach([&id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Restart(); });
}

int TweenManager::RestartById(const void* target, const TweenId& id) {
    if (!target) return 0;
    return ForEach([&](const Tween& t) { return t.Target() == target && t.Id() == id; }, [](Tween& t) { t.Restart(); });
}

int TweenManager::Pause(const void* target) {
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
    if (!target) return 0;
    return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Play(); });
}

// Paused and delayed tweens count; a finished one that was kept for restarting does not.
bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [target](const std::shared_ptr<Tween>& t) {
        return t->Target() == target && !t->IsKilled() && !t->IsComplete();
    });
}

// Finished tweens that are kept count here, unlike in IsTweening.
int TweenManager::Count() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) { return !t->IsKilled(); }));
}

}  // namespace tween
