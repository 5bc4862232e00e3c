/*
 * Holds one 32-bit row per layer, where bit b of row a tells whether layers a and b collide.
 * SetCollides writes the pair into both rows, so Collides has to read only one. Load fills a
 * separate matrix through the same setter and copies it over this one after the last entry.
 */
#include "platform/physics/collision_matrix.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/layers.h"
#include "platform/engine/log.h"

namespace physics {

namespace {

bool Valid(int layer) {
    return layer >= 0 && layer < CollisionMatrix::Count;
}

// A number outside 0..31, or a value that is neither integer nor string, gives -1, which Load
// reports as a bad pair.
int LayerOf(const nlohmann::ordered_json& j) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        return Valid(v) ? v : -1;
    }
    if (j.is_string()) return engine::Layers::NameToLayer(j.get<std::string>());
    return -1;
}

}  // namespace

bool CollisionMatrix::Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (_masks[a] >> b) & 1u;
}

void CollisionMatrix::SetCollides(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    if (collide) {
        // With a = 3 and b = 5 this sets bit 5 of row 3 and bit 3 of row 5. The literal is
        // unsigned so that layer 31 can use the top bit.
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    } else {
        _masks[a] &= ~(1u << b);
        _masks[b] &= ~(1u << a);
    }
}

bool CollisionMatrix::Load(const nlohmann::ordered_json& collisions, std::string_view source) {
    const std::string where(source);
    if (!collisions.is_object() || (collisions.contains("ignore") && !collisions["ignore"].is_array())) {
        engine::Log::Error("PHYSICS: 'collisions' in " + where + " must be {\"ignore\": [[layer, layer], ...]}");
        return false;
    }
    CollisionMatrix loaded;
    if (collisions.contains("ignore")) {
        for (const auto& entry : collisions["ignore"]) {
            int a = -1, b = -1;
            if (entry.is_array() && entry.size() == 2) {
                a = LayerOf(entry[0]);
                b = LayerOf(entry[1]);
            }
            if (a < 0 || b < 0) {
                engine::Log::Error("PHYSICS: bad layer pair " + entry.dump() + " in " + where);
                continue;
            }
            loaded.SetCollides(a, b, false);
        }
    }
    *this = loaded;
    return true;
}

}  // namespace physics
