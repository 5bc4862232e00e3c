/*
 * Joins a shared, cached skeleton file to one scene object. Initialize turns the resource path
 * into data, then builds a skeleton and an animation state on that same data. Each frame Step
 * drives the pair in a fixed order: time scale, Update, Apply, world transforms. Until Initialize
 * has succeeded, steps and tints do nothing and bone queries answer with the object's own position
 * and rotation.
 */
#include "platform/anim/skeleton_animation.h"

#include <cmath>
#include <filesystem>

#include "platform/anim/skeleton_json.h"
#include "platform/engine/file_cache.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"

namespace anim {
namespace {

// Bytes of skeleton files whose data is kept when no figure uses it: every skeleton the game has.
constexpr size_t SkeletonBudget = 1u << 20;

// Figures of one kind share their data, and it is kept for the next level that has them while
// the file stays the same.
std::shared_ptr<const SkeletonData> LoadShared(const std::string& resourcePath) {
    static engine::FileCache<SkeletonData> cache(SkeletonBudget);
    std::filesystem::path file = engine::Resources::FileFor(resourcePath);
    if (auto kept = cache.Find(resourcePath, file)) return kept;
    // Taken before the file is read, so a file that changes during loading is kept under its older
    // stamp and not mistaken for the newer one.
    engine::FileCacheBase::Stamp stamp = engine::FileCacheBase::StampOf(file);
    SkeletonLoadResult result = SkeletonJson::LoadFile(file.string());
    // A failure is not cached, so the next figure with this path tries the file again.
    if (!result) return nullptr;
    cache.Put(resourcePath, stamp, result.data);
    cache.Trim();
    return result.data;
}

}  // namespace

bool SkeletonAnimation::Initialize() {
    if (_skeleton) return true;
    // A failure is final for this component; otherwise every SetAnimation call would load again
    // and repeat the error line.
    if (_failed) return false;
    if (skeletonData.empty()) {
        engine::Log::Error("ANIM: '" + GetObject().Name() + "' has a skeleton animation without skeletonData");
        _failed = true;
        return false;
    }
    _data = LoadShared(skeletonData);
    if (!_data) {
        _failed = true;
        return false;
    }
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    _state->SetTimeScale(timeScale);
    // An unknown name does not fail Initialize: the figure stays in its setup pose.
    if (!animationName.empty()) _state->SetAnimation(0, animationName, loop);
    // Pose at once, so bones read right before the first frame.
    Step(0.0f);
    return true;
}

TrackEntry* SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt) {
    if (!Initialize()) return nullptr;
    TrackEntry* e = _state->SetAnimation(0, name, loopIt);
    // The fields change only on success, so after an unknown name they still describe the earlier
    // animation.
    if (e) {
        animationName = std::string(name);
        loop = loopIt;
    }
    return e;
}

void SkeletonAnimation::Step(float dt) {
    if (!_skeleton) return;
    // Sent on every step so that a change to the public field takes effect; it also overrides a
    // scale set directly on the state.
    _state->SetTimeScale(timeScale);
    _state->Update(dt);
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Update() {
    Step(Time().deltaTime);
}

engine::Vec3 SkeletonAnimation::BoneWorldPosition(std::string_view boneName) const {
    const engine::Transform& t = GetTransform();
    const Bone* bone = _skeleton ? _skeleton->FindBone(boneName) : nullptr;
    if (!bone) return t.Position();
    Vec2 p = bone->WorldPosition();
    engine::Vec2 w = t.TransformPoint({p.x, p.y});
    return {w.x, w.y, t.Position().z};
}

float SkeletonAnimation::BoneWorldRotation(std::string_view boneName) const {
    const engine::Transform& t = GetTransform();
    const Bone* bone = _skeleton ? _skeleton->FindBone(boneName) : nullptr;
    if (!bone) return t.Rotation();
    const Affine2& m = bone->World();
    // Turns the axis as a vector, since adding angles would be wrong under mirroring: with x
    // flipped, an axis at 30 degrees, about (0.87, 0.5), becomes (-0.87, 0.5), which is 150
    // degrees.
    engine::Vec2 axis = t.WorldMatrix().ApplyVector({m.a, m.b});
    return std::atan2(axis.y, axis.x) * engine::Rad2Deg;
}

engine::Color SkeletonAnimation::GetColor() const {
    if (!_skeleton) return engine::Color::White();
    const Color& c = _skeleton->GetColor();
    return {c.r, c.g, c.b, c.a};
}

void SkeletonAnimation::SetColor(engine::Color color) {
    // A tint set before the skeleton exists is dropped, not kept for later.
    if (_skeleton) _skeleton->SetColor({color.r, color.g, color.b, color.a});
}

void SkeletonAnimation::SetAlpha(float alpha) {
    if (_skeleton) _skeleton->SetAlpha(alpha);
}

}  // namespace anim
