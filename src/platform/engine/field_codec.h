#pragma once
// How one designer field's value travels between JSON, memory and a copy. Plain values assign;
// references to objects and components are written as paths inside the template and resolved
// after the whole tree is built; lists and nested records recurse. The units that define field
// lists include this header (it brings the JSON library); component headers do not.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/field_context.h"
#include "platform/engine/field_list.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/tracked.h"

namespace engine {

// Numbers a template may give. Beyond them Box2D and the float maths break down (a number past
// the float range turns into infinity), so they are error lines at load. Coordinates (positions,
// offsets, sizes, points, scales: every 2- or 3-vector) stay inside the world box; the game's
// world is about 10 by 16 units.
constexpr double FloatLimit = 1e6;
constexpr double WorldLimit = 1e4;

inline bool ReadFloat(const Json& j, float& out, double limit = FloatLimit) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > limit) return false;
    out = static_cast<float>(v);
    return true;
}
inline bool ReadCoordinate(const Json& j, float& out) {
    return ReadFloat(j, out, WorldLimit);
}

// A short view of a value for error lines: scalars as written (cut), lists and objects by size
// only, so a deeply nested value is never walked.
inline std::string PreviewJson(const Json& j) {
    if (j.is_array()) return "[" + std::to_string(j.size()) + " items]";
    if (j.is_object()) return "{" + std::to_string(j.size()) + " keys}";
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
    static Json Write(const bool& v, const SaveContext&) { return v; }
    static void Copy(const bool& s, bool& d, const CopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& v, LoadContext&) {
        if (!j.is_number_integer()) return false;
        auto raw = j.get<long long>();
        if (raw < static_cast<long long>(std::numeric_limits<T>::min()) ||
            raw > static_cast<long long>(std::numeric_limits<T>::max()))
            return false;
        v = static_cast<T>(raw);
        return true;
    }
    static Json Write(const T& v, const SaveContext&) { return v; }
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

// Enumerations used as fields declare their names, in value order from 0, beside the enum (found
// by argument-dependent lookup):
//     constexpr std::array<std::string_view, 2> EnumNames(BulletType) { return {"Arrow", "Skeleton"}; }
// Data gives either the name or the number; a number outside the list is an error. Dumps write
// the number.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    EnumNames(t).size();
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static_assert(NamedEnum<T>, "an enum field needs EnumNames(T) beside its enum");
    static bool Read(const Json& j, T& v, LoadContext&) {
        const auto names = EnumNames(T{});
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) {
                    v = static_cast<T>(i);
                    return true;
                }
            return false;
        }
        if (!j.is_number_integer()) return false;
        long long raw = j.get<long long>();
        if (raw < 0 || raw >= static_cast<long long>(names.size())) return false;
        v = static_cast<T>(raw);
        return true;
    }
    static Json Write(const T& v, const SaveContext&) { return static_cast<int>(v); }
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<float> {
    static bool Read(const Json& j, float& v, LoadContext&) { return ReadFloat(j, v); }
    static Json Write(const float& v, const SaveContext&) { return v; }
    static void Copy(const float& s, float& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, const SaveContext&) { return v; }
    static void Copy(const std::string& s, std::string& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<Vec2> {
    static bool Read(const Json& j, Vec2& v, LoadContext&) {
        if (!j.is_array() || j.size() != 2) return false;
        return ReadCoordinate(j[0], v.x) && ReadCoordinate(j[1], v.y);
    }
    static Json Write(const Vec2& v, const SaveContext&) { return Json::array({v.x, v.y}); }
    static void Copy(const Vec2& s, Vec2& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<Vec3> {
    static bool Read(const Json& j, Vec3& v, LoadContext&) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return false;
        v.z = 0;
        return ReadCoordinate(j[0], v.x) && ReadCoordinate(j[1], v.y) && (j.size() == 2 || ReadCoordinate(j[2], v.z));
    }
    static Json Write(const Vec3& v, const SaveContext&) { return Json::array({v.x, v.y, v.z}); }
    static void Copy(const Vec3& s, Vec3& d, const CopyContext&) { d = s; }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& v, LoadContext&);
    static Json Write(const Color& v, const SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Copy(const Color& s, Color& d, const CopyContext&) { d = s; }
};

// An optional colour is null (or absent) in data when it is not set.
template <>
struct FieldCodec<std::optional<Color>> {
    static bool Read(const Json& j, std::optional<Color>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        Color c;
        if (!FieldCodec<Color>::Read(j, c, ctx)) return false;
        v = c;
        return true;
    }
    static Json Write(const std::optional<Color>& v, const SaveContext& ctx) {
        return v ? FieldCodec<Color>::Write(*v, ctx) : Json(nullptr);
    }
    static void Copy(const std::optional<Color>& s, std::optional<Color>& d, const CopyContext&) { d = s; }
};

// A template is written as its resource path; null is none.
template <>
struct FieldCodec<ObjectTemplate> {
    static bool Read(const Json& j, ObjectTemplate& v, LoadContext&) {
        if (j.is_null()) {
            v = {};
            return true;
        }
        if (!j.is_string()) return false;
        v = ObjectTemplate(j.get<std::string>());
        return true;
    }
    static Json Write(const ObjectTemplate& v, const SaveContext&) { return v ? Json(v.Path()) : Json(nullptr); }
    static void Copy(const ObjectTemplate& s, ObjectTemplate& d, const CopyContext&) { d = s; }
};

// A reference to an object or component of the same tree, written as its path from the root
// ("." is the root itself, "Body/Head" a grandchild); null is written as null.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.Reset();
            return true;
        }
        if (!j.is_string()) return false;
        std::string path = j.get<std::string>();
        Ref<T>* slot = &v;
        LoadContext* c = &ctx;
        ctx.fixups.push_back([slot, path, c](Object& root) {
            Object* target = path == "." || path.empty() ? &root : root.Find(path);
            if (!target) {
                c->Error("reference to missing object '" + path + "'");
                return;
            }
            if constexpr (std::is_same_v<T, Object>) {
                *slot = target;
            } else {
                T* comp = target->GetComponent<T>();
                if (!comp) c->Error("object '" + path + "' lacks the referenced component");
                *slot = comp;
            }
        });
        return true;
    }
    static Json Write(const Ref<T>& v, const SaveContext& ctx) {
        T* t = v.Get();
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return ctx.PathOf(t);
        else
            return ctx.PathOf(&t->GetObject());
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
        T* t = s.Get();
        d = t ? dynamic_cast<T*>(ctx.Remap(t)) : nullptr;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) return false;
        v.clear();
        v.resize(j.size());  // sized once, so fix-ups may hold element addresses
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::Read(j[i], v[i], ctx)) return false;
        return true;
    }
    static Json Write(const std::vector<T>& v, const SaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
        return a;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
    }
};

// Plain records with their own field list (a pair of object lists, a curve key) nest as objects.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFieldList<T> && !std::is_base_of_v<Component, T>>> {
    static bool Read(const Json& j, T& v, LoadContext& ctx) { return FieldsOf<T>().Read(j, v, ctx); }
    static Json Write(const T& v, const SaveContext& ctx) { return FieldsOf<T>().Write(v, ctx); }
    static void Copy(const T& s, T& d, const CopyContext& ctx) { FieldsOf<T>().Copy(s, d, ctx); }
};

// The codec of V behind the FieldOps a list keeps for each of its fields.
template <class V>
struct ErasedCodec {
    static bool Read(const Json& j, void* v, LoadContext& ctx) {
        return FieldCodec<V>::Read(j, *static_cast<V*>(v), ctx);
    }
    static Json Write(const void* v, const SaveContext& ctx) {
        return FieldCodec<V>::Write(*static_cast<const V*>(v), ctx);
    }
    static void Copy(const void* s, void* d, const CopyContext& ctx) {
        FieldCodec<V>::Copy(*static_cast<const V*>(s), *static_cast<V*>(d), ctx);
    }
    static constexpr FieldOps Ops{&Read, &Write, &Copy};
};

// Defined here since it returns a JSON value, which needs the library.
template <class C>
Json FieldList<C>::Write(const C& source, const SaveContext& ctx) const {
    return FieldTable::Write(&source, ctx);
}

}  // namespace engine
