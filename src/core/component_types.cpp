/*
 * Fills the shared component registry, so that templates and scenes can ask for a component by its
 * string name. RegisterComponentTypes first lets the render, physics, audio and gui modules add
 * their own types, then adds the game's classes group by group, and ends with the screens and
 * services through functions of their own. It has to run before data naming these types is loaded.
 * A new behaviour needs its header among the includes as well as a Register line.
 */
#include "core/component_types.h"

#include "audio/sound_manager.h"
// Audio.
#include "audio/impact_play_audio.h"
#include "audio/level_sound.h"
#include "audio/play_audio_collision.h"
#include "platform/audio/register_components.h"
#include "core/camera_viewport_handler.h"
#include "core/game_controller.h"
#include "core/main_level.h"
#include "core/prediction_manager.h"
#include "objects/delay_animation.h"
#include "objects/effect_complete.h"
#include "objects/fx_hit.h"
#include "objects/object_pool_manager.h"
#include "objects/pool.h"
#include "objects/set_skeleton_alpha_zero.h"
#include "objects/show_hide.h"
#include "objects/show_hide_on_enable.h"
// Traps and props.
#include "objects/body_followers.h"
#include "objects/boom_collision.h"
#include "objects/box.h"
#include "objects/conveyor.h"
#include "objects/laser_hit_obj.h"
#include "objects/mirror.h"
#include "objects/obj_chain.h"
#include "objects/seesaw.h"
#include "objects/shuttle.h"
#include "objects/trap.h"
#include "objects/trap_boom.h"
#include "objects/trap_laser.h"
#include "objects/trap_stone.h"
#include "objects/trap_switch.h"
#include "objects/trap_truckle.h"
// End of traps and props.
// Shooting core.
#include "core/bullet.h"
#include "core/charactor.h"
#include "core/charactor_stun.h"
#include "core/hint.h"
#include "core/input_manager.h"
#include "platform/anim/skeleton_animation.h"
// Zombies.
#include "actors/controller_2d.h"
#include "actors/throwing_zombie.h"
#include "actors/zombie.h"
#include "actors/zombie_collision.h"
#include "actors/zombie_movement.h"
// Hostage and ragdolls.
#include "actors/charactor_collision.h"
#include "actors/girl.h"
#include "actors/girl_ragdoll.h"
#include "actors/girl_ragdoll_part.h"
#include "actors/line_target.h"
#include "actors/lose_place.h"
#include "actors/skeleton_ragdoll.h"
#include "actors/target.h"
#include "actors/zombie_ragdoll.h"
#include "actors/zombie_ragdoll_part.h"
#include "platform/engine/registry.h"
#include "platform/physics/register_components.h"
#include "platform/render/register_components.h"
#include "platform/ui/register_components.h"
#include "services/service_types.h"
#include "ui/ui_component_types.h"

namespace game {

// Each Register call ties the class in angle brackets to a string key. The compiler does not
// compare the two, so a misspelt key still builds, and data using the intended name would then
// find no match.
void RegisterComponentTypes() {
    // Engine layer: each module registers its own types.
    render::RegisterComponents();
    physics::RegisterComponents();
    audio::RegisterComponents();
    gui::RegisterComponents();
    auto& r = engine::Registry::Instance();
    // Shooting core.
    r.Register<Charactor>("Charactor");
    // Bullet::OnCollisionEnter2D looks for this component on the object a bone hits, so it must
    // sit on that object; the archer it stuns is a separate reference.
    r.Register<CharactorStun>("CharactorStun");
    r.Register<Bullet>("Bullet");
    // Declared in bullet.h beside Bullet, though it goes on the objects that projectiles stick
    // into.
    r.Register<BulletCollisionStick>("BulletCollisionStick");
    r.Register<Hint>("Hint");
    r.Register<InputManager>("InputManager");
    // The key starts with a small letter because the class name does; keep both spellings alike.
    r.Register<followCamera>("followCamera");
    // The class lives in the anim namespace, but its key leaves the namespace out.
    r.Register<anim::SkeletonAnimation>("SkeletonAnimation");
    // Zombies.
    r.Register<Zombie>("Zombie");
    r.Register<ThrowingZombie>("ThrowingZombie");
    r.Register<ZombieMovement>("ZombieMovement");
    // Links a collider to its zombie: Bullet::DamageZombie finds this component on the object that
    // was hit and follows its Zombie reference. Without it, an arrow's hit does no damage.
    r.Register<ZombieCollision>("ZombieCollision");
    r.Register<Controller2D>("Controller2D");
    // Hostage and ragdolls.
    r.Register<Girl>("Girl");
    r.Register<CharactorCollision>("CharactorCollision");
    r.Register<LosePlace>("LosePlace");
    r.Register<Target>("Target");
    r.Register<LineTarget>("LineTarget");
    r.Register<ZombieRagdoll>("ZombieRagdoll");
    r.Register<ZombieRagdollPart>("ZombieRagdollPart");
    r.Register<GirlRagdoll>("GirlRagdoll");
    r.Register<GirlRagdollPart>("GirlRagdollPart");
    r.Register<SkeletonRagdoll>("SkeletonRagdoll");
    // Engine layer.
    // Game flow.
    r.Register<GameController>("GameController");
    r.Register<Level>("Level");
    // MainLevel derives from Level yet has a line of its own, since a key stands for one class.
    // GameController looks a level up as Level and casts it to MainLevel where it needs more.
    r.Register<MainLevel>("MainLevel");
    r.Register<ItemLevel>("ItemLevel");
    r.Register<PredictionManager>("PredictionManager");
    // Other code reaches this component through its static Instance pointer, which is set in Awake
    // and stays null while no scene object carries the component.
    r.Register<CameraViewportHandler>("CameraViewportHandler");
    // Level objects.
    r.Register<ShowHide>("ShowHide");
    r.Register<EffectComplete>("EffectComplete");
    r.Register<ShowHideOnEnable>("ShowHideOnEnable");
    r.Register<FXHit>("FXHit");
    r.Register<DelayAnimation>("DelayAnimation");
    r.Register<SetSkeletonAlphaZero>("SetSkeletonAlphaZero");
    r.Register<ObjectPoolManager>("ObjectPoolManager");
    r.Register<Pool>("Pool");
    // Traps and props.
    r.Register<Mirror>("Mirror");
    r.Register<Trap>("Trap");
    // TrapAxe and TrapSpikes have no include under their own names; they come in with the other
    // headers of traps and props, as do MoveRigidbody and MoveTrap below.
    r.Register<TrapAxe>("TrapAxe");
    r.Register<TrapSpikes>("TrapSpikes");
    r.Register<TrapStone>("TrapStone");
    r.Register<TrapLaser>("TrapLaser");
    r.Register<LaserHitObj>("LaserHitObj");
    r.Register<TrapBoom>("TrapBoom");
    r.Register<BoomCollision>("BoomCollision");
    r.Register<TrapSwitch>("TrapSwitch");
    r.Register<TrapTruckle>("TrapTruckle");
    r.Register<MoveRigidbody>("MoveRigidbody");
    r.Register<MoveTrap>("MoveTrap");
    r.Register<Conveyor>("Conveyor");
    r.Register<Seesaw>("Seesaw");
    r.Register<Box>("Box");
    r.Register<ObjChain>("ObjChain");
    r.Register<ActiveRigidbodyOnEnable>("ActiveRigidbodyOnEnable");
    r.Register<FixedPosition>("FixedPosition");
    r.Register<ObjectFollower>("ObjectFollower");
    r.Register<FollowScale>("FollowScale");
    // End of traps and props.
    // Audio.
    r.Register<SoundManager>("SoundManager");
    r.Register<LevelSound>("LevelSound");
    r.Register<ImpactPlayAudio>("ImpactPlayAudio");
    r.Register<PlayAudioCollision>("PlayAudioCollision");
    // Screens.
    RegisterUiComponentTypes();
    // Services.
    RegisterServiceTypes();
}

}  // namespace game
