#pragma once
// The win effect: plays its particle systems when a level is won.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"

namespace game {

class EffectComplete : public engine::Component {
public:
    std::vector<engine::Ref<render::ParticleSystem>> listParticles;

    static void Fields(engine::FieldList<EffectComplete>& f);

    void PlayEffect();
};

}  // namespace game
