#pragma once
// The win effect: plays its particle systems when a level is won.

#include <vector>

#include "platform/engine/field_codec.h"
#include "platform/render/particle_system.h"

namespace game {

class EffectComplete : public engine::Component {
public:
    std::vector<engine::Ref<render::ParticleSystem>> listParticles;

    static void Fields(engine::FieldList<EffectComplete>& f) { f.Add("listParticles", &EffectComplete::listParticles); }

    void PlayEffect();
};

}  // namespace game
