#pragma once
// Where a zombie meets an explosion: kept apart from zombie.cpp so that the zombie reads the blast
// only through these two calls.

namespace physics {
class Collider2D;
}

namespace game {

class IDamageable;
class Zombie;

struct ZombiePartners {
    // An explosion on the object of `entered` (the trigger the zombie entered) that has not yet
    // damaged `zombie`: records the zombie in its list of damaged objects and fills in the hit (the
    // point of `entered` closest to the zombie, effect parent). Null when there is none or it
    // already hit this zombie.
    static IDamageable* ExplosionHit(physics::Collider2D& entered, Zombie& zombie);
    // The explosion pushes the bodies around it (it has just killed the zombie).
    static void AddExplosionForce(IDamageable& explosion);
};

}  // namespace game
