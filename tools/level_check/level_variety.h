#pragma once
// A level's signature, what makes it the level it is: the mechanics it lists, where its figures
// stand, and the shape of its plan. Two levels whose signatures are too alike are near-copies.

#include <optional>
#include <string>
#include <vector>

namespace tools {

struct Place {
    float x = 0, y = 0;
};

struct Signature {
    int level = 0;
    std::vector<std::string> mechanics;
    Place archer;
    std::optional<Place> hostage;  // from the archer
    std::vector<Place> zombies;    // the listed ones, from the archer
    std::vector<float> angles;     // the plan's shots
    std::vector<bool> timed;       // whether each shot's moment matters
};

std::string ToText(const Signature& s);
std::optional<Signature> SignatureFromText(const std::string& text);

// How alike two levels are, from 0 (nothing in common) to 1 (the same level).
float Likeness(const Signature& a, const Signature& b);
// One line for each pair too alike: "levels 41 and 42 are near-copies (likeness 0.93: ...)".
std::vector<std::string> NearCopies(const std::vector<Signature>& levels);
// The likeness at which two levels count as near-copies: levels the eye calls copies (the same
// figures, the same shots, one prop more or less) come out above it.
constexpr float NearCopyLikeness = 0.7f;

}  // namespace tools
