#pragma once
// Reads one animation (its timelines and optional duration) from a skeleton file, resolving bone and
// slot names against the skeleton read so far.

#include <memory>
#include <string>

#include "platform/anim/animation.h"
#include "platform/anim/json_field.h"

namespace anim {

class SkeletonData;

class AnimationReader {
public:
    // Throws LoadError on a fault.
    static Animation Read(const JsonField& field, std::string name, const SkeletonData& skeleton);

private:
    static std::unique_ptr<Timeline> ReadTimeline(const JsonField& field, const SkeletonData& skeleton);
    static std::unique_ptr<Timeline> ReadEvents(const JsonField& keys);
    static std::unique_ptr<Timeline> ReadAttachments(const JsonField& keys, const SkeletonData& skeleton, int slot);
    static int BoneIndex(const JsonField& field, const SkeletonData& skeleton);
    static int SlotIndex(const JsonField& field, const SkeletonData& skeleton);
};

}  // namespace anim
