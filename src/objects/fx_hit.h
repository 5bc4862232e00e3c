#pragma once
// The pooled hit effect: each time its object is enabled it plays its particles and, half a
// second later, goes back to the "FxHit" pool (sooner when it is switched off with the object it
// was stuck to).

#include <vector>

#include "objects/pooled_effect.h"
#include "platform/render/particle_system.h"

namespace game {

class FXHit : public PooledEffect {
public:
    static constexpr float ReturnDelay = 0.5f;

    std::vector<engine::Ref<render::ParticleSystem>> _particles;

    static void Fields(engine::FieldList<FXHit>& f);

protected:
    void OnEnable() override;
};

}  // namespace game
