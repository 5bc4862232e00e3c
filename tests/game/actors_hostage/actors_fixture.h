#pragma once
// The hand-built level with no ground, so a test places only the figures, ragdolls and contacts
// it needs.

#include <string>
#include <vector>

#include "objects/fx_hit.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/target_joint2d.h"
#include "testkit/hand_level_fixture.h"

namespace game::test {

class ActorsFixture : public HandLevelFixture {
protected:
    int Losses() const { return log.Count("Fail 01"); }
};

}  // namespace game::test
