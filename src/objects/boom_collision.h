#pragma once
// The blast of a bomb, a trigger on the explosion object the bomb shows: zombies entering it take
// one hit each, the hostage and the archer die, boxes break. The first kill (or box) it causes
// pushes every body around it once, away from its centre with a strength falling off as 1/distance.

#include <vector>

#include "core/i_damageable.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class BoomCollision : public engine::Component, public IDamageable {
public:
    static constexpr float PushDelay = 0.1f;

    float _force = 0;
    float _radius = 0;  // world units

    // Run-time: what this blast has already hit (each at most once).
    std::vector<engine::Ref<engine::Component>> damages;

    static void Fields(engine::FieldList<BoomCollision>& f);

    bool IsExplore() const { return _isExplore; }
    // True when `target` is in `damages`.
    bool HasDamaged(const engine::Component* target) const;
    // Pushes the bodies around, once per blast and a tenth of a second from now; nothing if the
    // explosion is switched off before then.
    void AddExplosionForce();

protected:
    void OnEnable() override;

private:
    void WakeBodiesInReach();
    void Push();

    bool _isExplore = false;
};

}  // namespace game
