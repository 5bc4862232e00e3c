#pragma once
// The kinds of enemy. Only the boss (Bot5Hit) is treated differently anywhere: its hit sound, its
// ragdoll never takes an arrow, its laser effect. Hit points are designer data, not tied to the type.

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class ZombieType : int32_t { Normal = 0, ThrowingSkeleton = 1, Bot5Hit = 2, Enemy2Hit = 3 };
// Names a template may give for the field.
constexpr std::array<std::string_view, 4> EnumNames(ZombieType) {
    return {"Normal", "ThrowingSkeleton", "Bot5Hit", "Enemy2Hit"};
}

}  // namespace game
