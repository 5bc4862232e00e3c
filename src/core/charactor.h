#pragma once
// The archer: loads an arrow at its fire point, turns itself and the loaded arrow towards the
// aim, and can be stunned by a thrown bone.

#include <string>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace game {

class Bullet;

class Charactor : public engine::Component {
public:
    // Designer fields.
    std::vector<engine::Ref<engine::Object>> onTouchOff;   // deactivated at every press that starts an aim
    std::vector<engine::Ref<engine::Object>> onTouchShow;  // then activated
    engine::Ref<anim::SkeletonAnimation> playerAnim;
    std::string attackAnim = "attack";
    std::string idleAnim = "idle";
    engine::Ref<engine::Object> firePoint;
    engine::Ref<engine::Object> linePoint;
    engine::Ref<engine::Object> objRotate;
    std::string shootTemplate;  // resource path of the arrow template

    static void Fields(engine::FieldList<Charactor>& f);

    // Run time: the loaded arrow, or none.
    engine::Ref<Bullet> bullet;
    bool IsStun = false;

    // Destroys an arrow loaded earlier and loads a fresh one at the fire point.
    void Reload();
    // Faces the archer and the loaded arrow along the direction; nothing without a loaded arrow.
    void Rotate(engine::Vec2 direction);
    void DestroyBullet();
    void Stun();

    engine::Vec3 FirePointPosition() const;
};

}  // namespace game
