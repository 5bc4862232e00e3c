// The designer field lists of the actors' components and of the records they hold.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "actors/charactor_collision.h"
#include "actors/controller_2d.h"
#include "actors/girl.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "actors/hit_attribute.h"
#include "actors/throwing_zombie.h"
#include "actors/tumbling_piece.h"
#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "actors/zombie_movement.h"
#include "actors/zombie_ragdoll.h"
#include "core/bullet.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/engine/field_codec.h"

namespace game {

// Each Add ties a key used in the data to the member it fills, given as a pointer to member. The
// two are separate: a member can be renamed by changing just the pointer, while a changed string
// no longer matches data written under the old key.
void CharactorCollision::Fields(engine::FieldList<CharactorCollision>& f) {
    f.Add("_hitRagdoll", &CharactorCollision::_hitRagdoll).Add("ShowHideLose", &CharactorCollision::ShowHideLose);
    f.Add("hidesWhenDiedByBoom", &CharactorCollision::hidesWhenDiedByBoom);
}

void Controller2D::Fields(engine::FieldList<Controller2D>& f) {
    f.Add("collisionMask", &Controller2D::collisionMask).Add("maxClimbAngle", &Controller2D::maxClimbAngle);
    f.Add("horizontalRayCount", &Controller2D::horizontalRayCount);
    f.Add("verticalRayCount", &Controller2D::verticalRayCount);
}

// The first two keys match those of CharactorCollision, but the third is hidesWhenDied here and
// hidesWhenDiedByBoom there, so settings copied from one component to the other do not carry over
// whole.
void Girl::Fields(engine::FieldList<Girl>& f) {
    f.Add("_hitRagdoll", &Girl::_hitRagdoll).Add("ShowHideLose", &Girl::ShowHideLose);
    f.Add("hidesWhenDied", &Girl::hidesWhenDied);
}

void GirlRagdoll::Fields(engine::FieldList<GirlRagdoll>& f) {
    f.Add("_ragdolls", &GirlRagdoll::_ragdolls);
}

void HitAttribute::Fields(engine::FieldList<HitAttribute>& f) {
    f.Add("SlotToHide", &HitAttribute::SlotToHide)
        .Add("objToSpawn", &HitAttribute::objToSpawn)
        .Add("boneToSpawn", &HitAttribute::boneToSpawn);
}

// This list names its two keys itself and has no Include, so the keys of HitAttribute are not part
// of it.
void ZombieHitAttribute::Fields(engine::FieldList<ZombieHitAttribute>& f) {
    f.Add("IdHit", &ZombieHitAttribute::IdHit).Add("AttachmentsToHide", &ZombieHitAttribute::AttachmentsToHide);
}

void ThrowingZombie::Fields(engine::FieldList<ThrowingZombie>& f) {
    // Pulls in the list of Zombie::Fields, so keys such as zombieType, _hitPoint and MoveSpeed's
    // owner _movement belong to a throwing zombie too. A field added to Zombie there arrives here
    // without an edit; the keys below must therefore stay distinct from Zombie's.
    f.Include<Zombie>();
    f.Add("_throwAnim", &ThrowingZombie::_throwAnim).Add("_readyAnim", &ThrowingZombie::_readyAnim);
    f.Add("_firePoint", &ThrowingZombie::_firePoint).Add("_shootTemplate", &ThrowingZombie::_shootTemplate);
    f.Add("force", &ThrowingZombie::force).Add("delayThrowing", &ThrowingZombie::delayThrowing);
    f.Add("_heldSlot", &ThrowingZombie::_heldSlot).Add("_heldAttachment", &ThrowingZombie::_heldAttachment);
}

void TumblingPiece::Fields(engine::FieldList<TumblingPiece>& f) {
    f.Add("velocity", &TumblingPiece::velocity)
        .Add("spin", &TumblingPiece::spin)
        .Add("gravity", &TumblingPiece::gravity)
        .Add("lifetime", &TumblingPiece::lifetime);
}

void Zombie::Fields(engine::FieldList<Zombie>& f) {
    // "type" names the component in data, so the kind of enemy is stored as "zombieType".
    f.Add("zombieType", &Zombie::type).Add("_hitPoint", &Zombie::_hitPoint).Add("_isMove", &Zombie::_isMove);
    f.Add("_movement", &Zombie::_movement).Add("_hitAttributes", &Zombie::_hitAttributes);
    f.Add("_armour", &Zombie::_armour);
    f.Add("_hitRagdoll", &Zombie::_hitRagdoll).Add("_hitColor", &Zombie::_hitColor);
    f.Add("SkeletonAnim", &Zombie::SkeletonAnim).Add("_attackAnim", &Zombie::_attackAnim);
}

void ZombieCollision::Fields(engine::FieldList<ZombieCollision>& f) {
    // Inside ZombieCollision the plain name Zombie finds this member and not the class, so code in
    // its methods that means the type has to write game::Zombie.
    f.Add("Zombie", &ZombieCollision::Zombie);
}

void ZombieMovement::Fields(engine::FieldList<ZombieMovement>& f) {
    f.Add("MoveSpeed", &ZombieMovement::MoveSpeed);
}

// SlotToHide is also a key of HitAttribute. The two lists are separate, one per type, so a change
// to one leaves the other as it was.
void RagdollShedPart::Fields(engine::FieldList<RagdollShedPart>& f) {
    f.Add("SlotToHide", &RagdollShedPart::SlotToHide).Add("part", &RagdollShedPart::part);
}

void ZombieRagdoll::Fields(engine::FieldList<ZombieRagdoll>& f) {
    f.Add("_ragdolls", &ZombieRagdoll::_ragdolls).Add("_shedParts", &ZombieRagdoll::_shedParts);
}

}  // namespace game
