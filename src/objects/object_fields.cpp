// The designer field lists of the effects, the pool, the traps and the props.
// The headers only declare them (see platform/engine/field_list_fwd.h).

#include "objects/body_followers.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/conveyor.h"
#include "objects/delay_animation.h"
#include "objects/effect_complete.h"
#include "objects/fx_hit.h"
#include "objects/laser_hit_obj.h"
#include "objects/obj_chain.h"
#include "objects/object_pool_manager.h"
#include "objects/pool.h"
#include "objects/pool_options.h"
#include "objects/seesaw.h"
#include "objects/show_hide_on_enable.h"
#include "objects/shuttle.h"
#include "objects/switch_link.h"
#include "objects/trap_boom.h"
#include "objects/trap_laser.h"
#include "objects/trap_switch.h"
#include "objects/trap_truckle.h"
#include "platform/audio/audio_clip_codec.h"
#include "platform/engine/field_codec.h"

namespace game {

// Add pairs a name with a pointer to member, so one list describes the class and not a particular
// instance. The name is a separate string: renaming the member leaves it unchanged.
void ActiveRigidbodyOnEnable::Fields(engine::FieldList<ActiveRigidbodyOnEnable>& f) {
    f.Add("_rigidbody", &ActiveRigidbodyOnEnable::_rigidbody);
}

void FixedPosition::Fields(engine::FieldList<FixedPosition>& f) {
    f.Add("_myRigid", &FixedPosition::_myRigid).Add("_targetRigid", &FixedPosition::_targetRigid);
}

void ObjectFollower::Fields(engine::FieldList<ObjectFollower>& f) {
    f.Add("followeObj", &ObjectFollower::followeObj);
}

void FollowScale::Fields(engine::FieldList<FollowScale>& f) {
    f.Add("followScaleObj", &FollowScale::followScaleObj);
}

// Push divides _force by distance: with _force 12, a body 3 units away gets 4 for each of its
// colliders within _radius. The damages list and the _isExplore flag are run-time state and stay
// out of the list.
void BoomCollision::Fields(engine::FieldList<BoomCollision>& f) {
    f.Add("_force", &BoomCollision::_force).Add("_radius", &BoomCollision::_radius);
}

// With _skeletonHit empty the box still disappears when hit, just without the breaking animation.
// How long that animation shows is the constant BreakTime, not a field.
void Box::Fields(engine::FieldList<Box>& f) {
    f.Add("_skeletonHit", &Box::_skeletonHit).Add("_hitAnim", &Box::_hitAnim);
}

// A _speed of 0 is not neutral: the belt then sets the horizontal velocity of its bodies to 0
// while something touches it. The tracked bodies in _rigides are gathered during play, so they are
// not listed.
void Conveyor::Fields(engine::FieldList<Conveyor>& f) {
    f.Add("_speed", &Conveyor::_speed);
}

// The delay is counted in frames, not seconds: Start divides it by 30, so the default 20 begins
// the loop about 0.67 seconds in.
void DelayAnimation::Fields(engine::FieldList<DelayAnimation>& f) {
    f.Add("_animSkeleton", &DelayAnimation::_animSkeleton).Add("_animRun", &DelayAnimation::_animRun);
    f.Add("delay", &DelayAnimation::delay);
}

// Empty entries are allowed, since PlayEffect skips them.
void EffectComplete::Fields(engine::FieldList<EffectComplete>& f) {
    f.Add("listParticles", &EffectComplete::listParticles);
}

void FXHit::Fields(engine::FieldList<FXHit>& f) {
    f.Add("_particles", &FXHit::_particles);
}

void LaserHitObj::Fields(engine::FieldList<LaserHitObj>& f) {
    f.Add("_skeleton", &LaserHitObj::_skeleton).Add("_anim", &LaserHitObj::_anim);
}

// Only the extra hinges are listed. The link's own hinge is looked up on its object in Start, and
// a hinge that appears in both places is cut once because the cut checks DestroyRequested.
void ObjChain::Fields(engine::FieldList<ObjChain>& f) {
    f.Add("destroyHingejoints", &ObjChain::destroyHingejoints);
}

// The _Pool map is left out because pools add themselves at run time. FxHitPool::Spawn chooses
// among these templates by member pointer, and fxHitTemplate also supplies the rotation for the
// others, so changing it can turn them too.
void ObjectPoolManager::Fields(engine::FieldList<ObjectPoolManager>& f) {
    f.Add("fxHitTemplate", &ObjectPoolManager::fxHitTemplate).Add("laserHitArrow", &ObjectPoolManager::laserHitArrow);
    f.Add("laserHitCharactor", &ObjectPoolManager::laserHitCharactor);
    f.Add("laserHitBoss", &ObjectPoolManager::laserHitBoss);
}

void Pool::Fields(engine::FieldList<Pool>& f) {
    f.Add("_PoolOptions", &Pool::_PoolOptions);
}

void PoolOptions::Fields(engine::FieldList<PoolOptions>& f) {
    // The key differs from the member because template is a reserved word in C++ and cannot name a
    // member.
    f.Add("template", &PoolOptions::objTemplate).Add("count", &PoolOptions::count);
}

void Seesaw::Fields(engine::FieldList<Seesaw>& f) {
    f.Add("_rb", &Seesaw::_rb).Add("_rotateSpeed", &Seesaw::_rotateSpeed);
}

void ShowHideOnEnable::Fields(engine::FieldList<ShowHideOnEnable>& f) {
    f.Add("delayTime", &ShowHideOnEnable::delayTime);
    f.Add("objShows", &ShowHideOnEnable::objShows).Add("objHides", &ShowHideOnEnable::objHides);
}

namespace {

// The two movers share the shuttle's fields.
template <class T>
void ShuttleFields(engine::FieldList<T>& f) {
    f.Add("pos1", &T::pos1).Add("pos2", &T::pos2).Add("speed", &T::speed).Add("timeDelay", &T::timeDelay);
}

}  // namespace

void MoveRigidbody::Fields(engine::FieldList<MoveRigidbody>& f) {
    ShuttleFields(f);
    f.Add("RigidbodyMove", &MoveRigidbody::RigidbodyMove);
    // These two keys also appear in MoveTrap but are listed separately, so a change to one mover's
    // pair does not carry over to the other.
    f.Add("contacScale", &MoveRigidbody::contacScale).Add("objectScale", &MoveRigidbody::objectScale);
}

void MoveTrap::Fields(engine::FieldList<MoveTrap>& f) {
    ShuttleFields(f);
    f.Add("trapMove", &MoveTrap::trapMove);
    f.Add("contacScale", &MoveTrap::contacScale).Add("objectScale", &MoveTrap::objectScale);
}

// The same two keys as Box, but bound to this class's own members; the lists are independent.
void TrapBoom::Fields(engine::FieldList<TrapBoom>& f) {
    f.Add("_skeletonHit", &TrapBoom::_skeletonHit).Add("_hitAnim", &TrapBoom::_hitAnim);
}

void TrapLaser::Fields(engine::FieldList<TrapLaser>& f) {
    f.Add("_arrow_Electric", &TrapLaser::_arrow_Electric).Add("_zombie_Electric", &TrapLaser::_zombie_Electric);
}

void TrapSwitch::Fields(engine::FieldList<TrapSwitch>& f) {
    f.Add("_objShows", &TrapSwitch::_objShows)
        .Add("_objHides", &TrapSwitch::_objHides)
        .Add("_offLook", &TrapSwitch::_offLook)
        .Add("_onLook", &TrapSwitch::_onLook);
}

void SwitchLink::Fields(engine::FieldList<SwitchLink>& f) {
    f.Add("offColor", &SwitchLink::offColor)
        .Add("onColor", &SwitchLink::onColor)
        .Add("wireWidth", &SwitchLink::wireWidth)
        .Add("wireAlpha", &SwitchLink::wireAlpha)
        .Add("lampRadius", &SwitchLink::lampRadius);
}

// Chained and separate Add calls both extend the same list, so a new field can go in either form.
void TrapTruckle::Fields(engine::FieldList<TrapTruckle>& f) {
    f.Add("_skeletonAnim", &TrapTruckle::_skeletonAnim).Add("pauseAnimTime", &TrapTruckle::pauseAnimTime);
    f.Add("drives", &TrapTruckle::drives);
}

}  // namespace game
