#pragma once
// A zombie that stands in place and throws a bone every 5 seconds: it takes aim (its ready
// animation) for 4 seconds, plays its throw and launches the bone 0.05 seconds later with a fixed
// force, until it dies or the level is decided. Otherwise it is a zombie in every respect.

#include <string>

#include "actors/zombie.h"

namespace game {

class ThrowingZombie : public Zombie {
public:
    static constexpr float AimTime = 4.0f;
    static constexpr float RestTime = 1.0f;
    static constexpr float LaunchDelay = 0.05f;

    // Designer fields.
    std::string _throwAnim;
    std::string _readyAnim;
    engine::Ref<engine::Object> _firePoint;
    engine::ObjectTemplate _shootTemplate;  // the bone: a projectile of type Skeleton
    engine::Vec2 force;
    float delayThrowing = 0;
    // The bone it holds from the start, so it reads as a thrower before its first throw; the
    // throw animation takes it out of the hand and the aim brings the next one.
    std::string _heldSlot;
    std::string _heldAttachment;

    static void Fields(engine::FieldList<ThrowingZombie>& f);

    // The bone of the current throw between its creation and its launch; null otherwise.
    Bullet* CurrentBullet() const { return _bullet.Get(); }

    // Schedules the first throw cycle; never walks, whatever _isMove says.
    void OnStart() override;

private:
    void ThrowCycle();
    void Throw();

    engine::Ref<Bullet> _bullet;
};

}  // namespace game
