#pragma once
// A checked view of one value inside a skeleton file that knows its path ("bones[2].rotation"), so every
// fault names where it is. Faults throw LoadError; SkeletonJson catches it and nothing escapes to callers.

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/anim/color.h"
#include "platform/anim/geometry.h"

namespace anim {

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string path) : _value(&value), _path(std::move(path)) {}

    const nlohmann::json& Value() const { return *_value; }
    const std::string& Path() const { return _path; }
    [[noreturn]] void Fail(std::string_view what) const;

    // Structure.
    void ExpectObject() const;
    size_t ArraySize() const;  // fails unless an array
    JsonField operator[](size_t index) const;
    bool Has(const char* key) const;         // a null value counts as present
    JsonField Child(const char* key) const;  // fails when missing
    std::optional<JsonField> Find(const char* key) const;

    // This value as a type; fails on any other type, and numbers must be finite floats.
    float AsFloat() const;
    int AsInt() const;
    std::string AsString() const;
    Vec2 AsVec2() const;    // [x, y]
    Color AsColor() const;  // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1

    // A member of this object as a type, or the fallback when the key is missing.
    float Float(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    std::string String(const char* key, std::string_view fallback) const;
    Vec2 Point(const char* key, Vec2 fallback) const;
    Color ColorValue(const char* key, Color fallback) const;

private:
    const char* TypeName() const;

    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace anim
