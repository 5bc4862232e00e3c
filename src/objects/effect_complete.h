#pragma once
// The win effect: plays its particle systems when a level is won.

#include "platform/engine/field_list.h"

namespace game {

class EffectComplete : public engine::Component {
public:
    void PlayEffect();
};

}  // namespace game
