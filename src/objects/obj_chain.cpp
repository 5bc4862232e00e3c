#include "objects/obj_chain.h"

#include "audio/sound_manager.h"
#include "core/bullet.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/hinge_joint2d.h"

namespace game {

void ObjChain::Start() {
    _hingeJoint = GetObject().GetComponent<physics::HingeJoint2D>();
}

void ObjChain::OnTriggerEnter2D(physics::Collider2D& other) {
    if (!other.GetObject().GetComponent<Bullet>()) return;
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioClip(sound->shootToChain);
    // Switched off now so the hanging part falls in the coming step; the components go at the
    // end of the frame, and their handles read as gone from then on.
    auto cut = [this](physics::HingeJoint2D* joint) {
        if (!joint || joint->DestroyRequested()) return;
        joint->SetEnabled(false);
        GetScene().Destroy(joint);
    };
    cut(_hingeJoint.Get());
    for (auto it = destroyHingejoints.rbegin(); it != destroyHingejoints.rend(); ++it) cut(it->Get());
}

}  // namespace game
