#pragma once
// The pooled hit effect: each time its object is enabled it plays its particles and, half a
// second later, goes back to the "FxHit" pool. The wait belongs to the effect, so an effect that
// is switched off with the object it was stuck to never returns and stays counted as handed out.

#include <vector>

#include "platform/engine/field_list.h"
#include "platform/render/particle_system.h"

namespace game {

class FXHit : public engine::Component {
public:
    static constexpr float ReturnDelay = 0.5f;

    std::vector<engine::Ref<render::ParticleSystem>> _particles;

    static void Fields(engine::FieldList<FXHit>& f) { f.Add("_particles", &FXHit::_particles); }

protected:
    void OnEnable() override;

private:
    void ReturnToPool();
};

}  // namespace game
