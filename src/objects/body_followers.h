#pragma once
// Small helpers that tie one level object to another: a body that starts falling when enabled,
// a body glued to another body, an object that snaps to another's position when enabled, and one
// that takes another's facing when enabled.

#include "platform/engine/field_codec.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class ActiveRigidbodyOnEnable : public engine::Component {
public:
    engine::Ref<physics::Rigidbody2D> _rigidbody;

    static void Fields(engine::FieldList<ActiveRigidbodyOnEnable>& f) {
        f.Add("_rigidbody", &ActiveRigidbodyOnEnable::_rigidbody);
    }

protected:
    void OnEnable() override;
};

class FixedPosition : public engine::Component {
public:
    engine::Ref<physics::Rigidbody2D> _myRigid;      // follows
    engine::Ref<physics::Rigidbody2D> _targetRigid;  // is followed

    static void Fields(engine::FieldList<FixedPosition>& f) {
        f.Add("_myRigid", &FixedPosition::_myRigid).Add("_targetRigid", &FixedPosition::_targetRigid);
    }

protected:
    void FixedUpdate() override;
};

class ObjectFollower : public engine::Component {
public:
    engine::Ref<engine::Object> followeObj;

    static void Fields(engine::FieldList<ObjectFollower>& f) { f.Add("followeObj", &ObjectFollower::followeObj); }

protected:
    void OnEnable() override;
};

class FollowScale : public engine::Component {
public:
    engine::Ref<engine::Object> followScaleObj;

    static void Fields(engine::FieldList<FollowScale>& f) { f.Add("followScaleObj", &FollowScale::followScaleObj); }

protected:
    void OnEnable() override;
};

}  // namespace game
