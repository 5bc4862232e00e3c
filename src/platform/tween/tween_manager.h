#pragma once
// Owns and runs every tween of one world. Tweens reach what they animate through a getter and a
// setter, so this library knows nothing of scene objects; the target is only a key (usually the
// animated object's address) for killing, pausing and restarting everything on one object. Whoever
// destroys a target kills its tweens first. Main thread only, like everything it calls back.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace tween {

class TweenManager {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(const T&)>>;

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value behind getter/setter to end over duration seconds. The start value is read
    // when the tween starts, after its delay. A missing getter or setter is an error line and a dead
    // handle. The tween first moves in the next Update.
    template <class T>
    Tweener<T> To(const void* target, Getter<T> getter, Setter<T> setter, const T& end, float duration) {
        if (!getter || !setter) return Tweener<T>(Reject());
        auto channel = std::make_unique<TypedChannel<T>>(std::move(getter), std::move(setter), end);
        return Tweener<T>(Add(std::make_shared<Tween>(target, std::move(channel), duration)));
    }
    // A tween of a plain float owned by the tween itself, reported through onValue (may be empty):
    // also the way to wait on the tween clock, with OnComplete.
    Tweener<float> Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Advances every tween on its clock. Runs the callbacks; they may create, kill or restart
    // tweens. Tweens created during the call first move in the next one, and a tween killed during
    // the call does not move again in it.
    void Update(float gameDt, float realDt);

    // Each returns the number of tweens it acted on. A null target matches nothing, so tweens made
    // without a target are never caught by a target-wide call.
    int Kill(const void* target, bool complete = false);
    int KillById(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    int RestartById(const TweenId& id);
    int RestartById(const void* target, const TweenId& id);
    int Pause(const void* target);
    int Play(const void* target);

    // True while the target has a tween that is neither killed nor finished (paused ones count).
    bool IsTweening(const void* target) const;
    int Count() const;  // tweens not yet killed

private:
    std::weak_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    static std::weak_ptr<Tween> Reject();
    int ForEach(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& act);
    void Sweep();

    std::vector<std::shared_ptr<Tween>> _tweens;
    // Depth of loops over _tweens in progress: the list is only compacted outside them.
    int _busy = 0;
};

}  // namespace tween
