#pragma once
// A skeleton on a scene object: owns one Skeleton and its AnimationState, loaded from a skeleton
// file by resource path ("Skeletons/archer"), and advances, applies and poses them every frame.
// Bones are read in world space through the object's transform.

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"

namespace anim {

class SkeletonAnimation : public engine::Component {
public:
    // Designer fields.
    std::string skeletonData;   // resource path of the skeleton file
    std::string animationName;  // played on track 0 from the start; empty for none
    bool loop = true;
    float timeScale = 1.0f;
    std::string sortingLayer = "Actors";  // where a renderer draws the figure
    int order = 0;

    static void Fields(engine::FieldList<SkeletonAnimation>& f);

    // Loads the data now if it is not loaded yet (normally done when the object wakes). False, with
    // the loader's error line, when the file is missing or broken; the component then stays inert.
    bool Initialize();
    bool Valid() const { return _skeleton != nullptr; }

    // Null until a successful Initialize.
    AnimationState* State() const { return _state.get(); }
    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    std::shared_ptr<const SkeletonData> Data() const { return _data; }

    // Plays on track 0 and remembers it as the current animation; null for an unknown name.
    TrackEntry* SetAnimation(std::string_view name, bool loopIt);

    // World position and rotation (degrees, of the bone's x axis) through the object's transform,
    // so a mirrored figure reports mirrored bones; the object's own values for an unknown bone.
    engine::Vec3 BoneWorldPosition(std::string_view boneName) const;
    float BoneWorldRotation(std::string_view boneName) const;

    // The tint over the whole figure.
    engine::Color GetColor() const;
    void SetColor(engine::Color color);
    void SetAlpha(float alpha);

    // Advances by dt seconds and poses; Update does this with the frame time.
    void Step(float dt);

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    bool _failed = false;
};

}  // namespace anim
