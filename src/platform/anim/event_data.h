#pragma once
// One key of an event timeline: a named moment of an animation with optional values for its listener.

#include <string>

namespace anim {

struct EventData {
    std::string name;
    float time = 0.0f;  // seconds from the start of the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace anim
