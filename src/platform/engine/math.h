/*
 * Provides plain value types for vectors and colours, with scalar helpers beside them. Operators
 * return new values, apart from the compound assignments, and nothing here allocates or keeps
 * state. Angles are passed and returned in degrees and converted to radians only around the
 * trigonometric calls.
 */
#pragma once
// Small value types of the engine: 2- and 3-component vectors in world units, colours, and the
// numeric helpers the game leans on (degree/radian factors, the normalise threshold).

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.017453292f;
// Vectors shorter than this normalise to zero rather than to a noisy direction.
inline constexpr float NormalizeEpsilon = 0.00001f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of each component, with no tolerance; results of arithmetic that should
    // match may still differ in the last bits.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; compare it with a squared distance, such as 25 for a range of 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float len = Length();
        // {3, 4} has length 5 and gives {0.6, 0.8}. The threshold also keeps a zero vector from
        // dividing by zero, so callers must expect a zero result.
        return len > NormalizeEpsilon ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a with y pointing up: {1, 0} and {0, 1} give 1,
    // and swapping them gives -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped, so 1.5 goes half the distance past b.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Mirror `dir` about the surface with unit normal `n`.
    static constexpr Vec2 Reflect(Vec2 dir, Vec2 n) { return dir - n * (2.0f * Dot(dir, n)); }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // A Vec2 converts silently with z = 0, while the way back needs an explicit XY() because it
    // drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we mirror

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float len = Length();
        return len > NormalizeEpsilon ? Vec3{x / len, y / len, z / len} : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Channels normally run from 0 to 1, but nothing here clamps them. A default colour is opaque
// white, which leaves another colour unchanged when multiplied with it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB with an optional alpha, for palettes written in code.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, giving about {1, 0.502, 0}. Bits above the lowest
        // 24 are masked off, so alpha comes only from the second argument.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

namespace mathf {
// std::clamp requires lo <= hi; reversed bounds are undefined behaviour.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Angle of a direction in degrees, -180..180.
inline float AngleDeg(Vec2 v) {
    // atan2 takes y first, so {0, 1} gives 90 and {-1, 0} gives 180.
    return std::atan2(v.y, v.x) * Rad2Deg;
}
// Positive angles turn counter-clockwise with y up: {1, 0} by 90 degrees becomes about {0, 1}.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline Vec2 FromAngleDeg(float degrees) {
    return Rotate({1, 0}, degrees);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1000 it is 0.001. Near zero that would
    // shrink to nothing, so a fixed floor of about 9.5e-7 takes over.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
}  // namespace mathf

}  // namespace engine
