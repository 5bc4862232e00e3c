#include "objects/trap_stone.h"

#include <algorithm>

#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "platform/engine/layers.h"
#include "platform/physics/collider2d.h"

namespace game {

void TrapStone::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (!collision.collider) return;
    engine::Object& other = collision.GameObject();
    if (other.Layer() != engine::Layers::NameToLayer("Enemy")) return;
    ContactRecord record{collision.collider, ++_contacts};
    // A stone lands on the zombie's solid body, which carries the Zombie itself; its hit box
    // (with the ZombieCollision link) is a trigger that a collision never reaches.
    auto* link = other.GetComponent<ZombieCollision>();
    Zombie* zombie = link ? link->Zombie.Get() : other.GetComponent<Zombie>();
    if (!zombie || zombie->Died()) return;
    if (std::find(damages.begin(), damages.end(), record) != damages.end()) return;
    engine::Vec2 p = collision.contacts.empty() ? other.GetTransform().Position().XY() : collision.contacts[0].point;
    ContactPoint = {p.x, p.y, 0};
    FxHitParent = &other;
    StickObjParent = link ? &link->GetObject() : &other;
    zombie->Damage(1, this, true);
    damages.push_back(record);
}

}  // namespace game
