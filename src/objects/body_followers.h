#pragma once
// Small helpers that tie one level object to another: a body that starts falling when enabled,
// a body glued to another body, an object that snaps to another's position when enabled, and one
// that takes another's facing when enabled.

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody2d.h"

namespace game {

class ActiveRigidbodyOnEnable : public engine::Component {
public:
    engine::Ref<physics::Rigidbody2D> _rigidbody;

    static void Fields(engine::FieldList<ActiveRigidbodyOnEnable>& f);

protected:
    void OnEnable() override;
};

class FixedPosition : public engine::Component {
public:
    engine::Ref<physics::Rigidbody2D> _myRigid;      // follows
    engine::Ref<physics::Rigidbody2D> _targetRigid;  // is followed

    static void Fields(engine::FieldList<FixedPosition>& f);

protected:
    void FixedUpdate() override;
};

class ObjectFollower : public engine::Component {
public:
    engine::Ref<engine::Object> followeObj;

    static void Fields(engine::FieldList<ObjectFollower>& f);

protected:
    void OnEnable() override;
};

class FollowScale : public engine::Component {
public:
    engine::Ref<engine::Object> followScaleObj;

    static void Fields(engine::FieldList<FollowScale>& f);

protected:
    void OnEnable() override;
};

}  // namespace game
