#pragma once
// A bone of a skeleton instance: its current local pose and the world transform computed from it.
// "World" means the space the skeleton's root transform maps into (see Skeleton::SetRootTransform).

#include "platform/anim/bone_data.h"
#include "platform/anim/geometry.h"

namespace anim {

class Bone {
public:
    Bone(const BoneData& data, const Bone* parent) : _data(&data), _parent(parent), _local(data.setup) {}

    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    const Bone* Parent() const { return _parent; }

    // Changes show in the world transform after the next Skeleton::UpdateWorldTransform.
    BonePose& Local() { return _local; }
    const BonePose& Local() const { return _local; }
    void SetToSetupPose() { _local = _data->setup; }

    void UpdateWorldTransform(const Affine2& parentWorld);

    const Affine2& World() const { return _world; }
    Vec2 WorldPosition() const { return {_world.tx, _world.ty}; }
    // Directions of the bone's local x and y axes in world space, in degrees (-180 to 180]. They differ by
    // other than 90 degrees once a non-uniform or negative scale is in the chain.
    float WorldRotationX() const;
    float WorldRotationY() const;
    float WorldScaleX() const;
    float WorldScaleY() const;

    Vec2 LocalToWorld(Vec2 local) const { return _world.Apply(local); }
    // A bone scaled to nothing has no inverse: every point then maps to its origin.
    Vec2 WorldToLocal(Vec2 world) const;

private:
    const BoneData* _data;
    const Bone* _parent;
    BonePose _local;
    Affine2 _world;
};

}  // namespace anim
