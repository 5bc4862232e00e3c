#pragma once
// The setup of one bone: its place in the hierarchy and its rest pose relative to its parent.

#include <string>

namespace anim {

// A bone's local transform: scale, then rotate (degrees), then translate, all relative to the parent bone.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone, or -1 for a root
    BonePose setup;
    float length = 0.0f;  // along the local x axis; for tools and debug drawing
};

}  // namespace anim
