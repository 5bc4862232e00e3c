#pragma once
// Compact JSON for plain records (the stored form of small structs such as a promotion entry):
// a record lists its fields once, and that list drives both the writer and a strict reader.

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace store {
namespace detail {

// Each reader takes a JSON value only of its field's own kind and range; anything else is refused
// rather than converted, so a wrong field type is an error and not a silently changed value.
inline bool ReadValue(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

inline bool ReadValue(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get_ref<const std::string&>();
    return true;
}

template <std::integral I>
requires(!std::same_as<I, bool>) bool ReadValue(const nlohmann::json& json, I& out) {
    if (json.is_number_unsigned()) {
        auto value = json.get<uint64_t>();
        if (!std::in_range<I>(value)) return false;
        out = static_cast<I>(value);
        return true;
    }
    if (!json.is_number_integer()) return false;
    auto value = json.get<int64_t>();
    if (!std::in_range<I>(value)) return false;
    out = static_cast<I>(value);
    return true;
}

template <std::floating_point F>
bool ReadValue(const nlohmann::json& json, F& out) {
    // JSON has no NaN or infinity; the writer leaves them as null, which reads back as NaN.
    if (json.is_null()) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (!json.is_number()) return false;
    auto value = json.get<double>();
    if constexpr (sizeof(F) < sizeof(double)) {
        // Up to half a step past the largest F a number still rounds to it; beyond, it would be infinite.
        constexpr F Max = std::numeric_limits<F>::max();
        double halfStep = (static_cast<double>(Max) - static_cast<double>(std::nextafter(Max, F(0)))) / 2;
        if (std::fabs(value) >= static_cast<double>(Max) + halfStep) return false;
    }
    out = static_cast<F>(value);
    return true;
}

template <class M>
constexpr const char* KindName() {
    if constexpr (std::same_as<M, bool>)
        return "a boolean";
    else if constexpr (std::same_as<M, std::string>)
        return "a string";
    else if constexpr (std::integral<M>)
        return "an integer in range";
    else
        return "a number in range";
}

// The double with the shortest decimal form that still narrows back to value, so 0.1f is written
// as 0.1 rather than as 0.10000000149011612.
double ShortestDouble(float value);

}  // namespace detail

// A record type names its fields in a static Fields member:
//
//     struct Score {
//         int32_t level = 1;
//         std::string name;
//         template <class V> static void Fields(V& v) { v("level", &Score::level); v("name", &Score::name); }
//     };
//     std::string text = store::JsonRecord::Write(score);           // {"level":3,"name":"Ada"}
//     std::optional<Score> back = store::JsonRecord::Read<Score>(text);
//
// Keys are written in the order Fields lists them, without white space. Reading never throws: text
// that is not a JSON object, or a field of the wrong kind, gives an error line tagged "JSON:" and no
// record. A missing key leaves the field as it was; keys the record does not know are ignored.
// Field types: bool, integers, float, double and std::string.
class JsonRecord {
public:
    template <class T>
    static std::string Write(const T& record) {
        Writer<T> writer{record, nlohmann::ordered_json::object()};
        T::Fields(writer);
        return Dump(writer.json);
    }

    template <class T>
    static std::optional<T> Read(std::string_view text) {
        T record{};
        if (!ReadInto(text, record)) return std::nullopt;
        return record;
    }

    // Reads over an existing record, so missing keys keep its values; on failure it is left untouched.
    template <class T>
    static bool ReadInto(std::string_view text, T& record) {
        std::optional<nlohmann::json> json = ParseObject(text);
        if (!json) return false;
        T copy = record;
        Reader<T> reader{*json, copy};
        T::Fields(reader);
        if (!reader.ok) return false;
        record = std::move(copy);
        return true;
    }

private:
    template <class T>
    struct Writer {
        const T& record;
        nlohmann::ordered_json json;

        template <class M>
        void operator()(const char* name, M T::*member) {
            if constexpr (std::same_as<M, float>)
                json[name] = detail::ShortestDouble(record.*member);
            else
                json[name] = record.*member;
        }
    };

    template <class T>
    struct Reader {
        const nlohmann::json& json;
        T& record;
        bool ok = true;

        template <class M>
        void operator()(const char* name, M T::*member) {
            if (!ok) return;
            auto it = json.find(name);
            if (it == json.end()) return;
            if (detail::ReadValue(*it, record.*member)) return;
            ok = false;
            LogFieldError(name, detail::KindName<M>(), *it);
        }
    };

    static std::string Dump(const nlohmann::ordered_json& json);
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
    static void LogFieldError(std::string_view name, std::string_view expected, const nlohmann::json& got);
};

}  // namespace store
