#pragma once
// Which pairs of the 32 layers collide (all of them by default), applied to fixtures through their
// category bits (the object's layer) and mask bits (the layers it collides with).

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace physics {

class CollisionMatrix {
public:
    static constexpr int Count = 32;

    CollisionMatrix() { _masks.fill(~0u); }

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);  // symmetric
    unsigned MaskFor(int layer) const { return layer >= 0 && layer < Count ? _masks[layer] : 0u; }
    void Reset() { _masks.fill(~0u); }

    // Reads {"ignore": [["Enemy", "Enemy"], ["Wall", 9], ...]} by layer name or number. Starts from
    // all-collide. A bad entry is an error line and is skipped; a bad document changes nothing and
    // returns false.
    bool Load(const nlohmann::ordered_json& collisions, std::string_view source);

    bool operator==(const CollisionMatrix&) const = default;

private:
    std::array<unsigned, Count> _masks;
};

}  // namespace physics
