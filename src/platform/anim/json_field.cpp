/*
 * Checks and converts values of a parsed JSON document, raising faults through Fail, which puts
 * the field's path in front of the message. Child and operator[] extend that path as they descend,
 * so a converter called on the result names the exact place. The keyed readers go through Find and
 * use the fallback for an absent key alone; a key that holds null or the wrong type still fails. A
 * field keeps just a pointer to its value, so the document must outlive it.
 */
#include "platform/anim/json_field.h"

#include <cmath>
#include <limits>

namespace anim {
namespace {

// Accepts both letter cases and gives -1 for other characters, which AsColor turns into a fault.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void JsonField::Fail(std::string_view what) const {
    throw LoadError((_path.empty() ? std::string("top level") : _path) + ": " + std::string(what));
}

const char* JsonField::TypeName() const {
    return _value->type_name();
}

void JsonField::ExpectObject() const {
    if (!_value->is_object()) Fail(std::string("expected an object, got ") + TypeName());
}

size_t JsonField::ArraySize() const {
    if (!_value->is_array()) Fail(std::string("expected an array, got ") + TypeName());
    return _value->size();
}

JsonField JsonField::operator[](size_t index) const {
    // The index must be below ArraySize(), because the const operator[] of the JSON library does
    // not check it.
    return JsonField((*_value)[index], _path + "[" + std::to_string(index) + "]");
}

bool JsonField::Has(const char* key) const {
    // Unlike Find, this answers false for a value that is not an object instead of failing.
    return _value->is_object() && _value->contains(key);
}

JsonField JsonField::Child(const char* key) const {
    ExpectObject();
    // The const operator[] below needs the key to exist, so this check has to come first.
    if (!_value->contains(key)) Fail(std::string("missing key '") + key + "'");
    return JsonField((*_value)[key], _path.empty() ? key : _path + "." + key);
}

std::optional<JsonField> JsonField::Find(const char* key) const {
    ExpectObject();
    if (!_value->contains(key)) return std::nullopt;
    return Child(key);
}

float JsonField::AsFloat() const {
    if (!_value->is_number()) Fail(std::string("expected a number, got ") + TypeName());
    // Read as a double first, so that 1e39 can still be compared with the float limit before the
    // cast.
    const double value = _value->get<double>();
    // Values built in code can hold NaN or infinity even though JSON text cannot.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) Fail("expected a finite number");
    return static_cast<float>(value);
}

int JsonField::AsInt() const {
    if (!_value->is_number_integer()) Fail(std::string("expected an integer, got ") + TypeName());
    const auto value = _value->get<long long>();
    // A large unsigned value does not fit long long, so it is compared in its own type:
    // 18446744073709551615 would read as -1 in value and pass the range check below.
    if (_value->is_number_unsigned() &&
        _value->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        Fail("integer out of range");
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail("integer out of range");
    return static_cast<int>(value);
}

std::string JsonField::AsString() const {
    if (!_value->is_string()) Fail(std::string("expected a string, got ") + TypeName());
    return _value->get<std::string>();
}

Vec2 JsonField::AsVec2() const {
    if (ArraySize() != 2) Fail("expected [x, y]");
    return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}

Color JsonField::AsColor() const {
    if (_value->is_string()) {
        std::string text = AsString();
        if (!text.empty() && text[0] == '#') text.erase(0, 1);
        if (text.size() != 6 && text.size() != 8) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Alpha starts at 1 and stays there when the text has only six digits, so such a colour is
        // opaque.
        float components[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) Fail("expected hexadecimal digits in colour '" + AsString() + "'");
            // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. The length check above
            // leaves an even count of digits, so i + 1 is always in range and i / 2 runs from 0 to
            // at most 3.
            components[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return {components[0], components[1], components[2], components[3]};
    }
    if (!_value->is_array()) Fail(std::string("expected a colour string or array, got ") + TypeName());
    const size_t size = ArraySize();
    if (size != 3 && size != 4) Fail("expected [r, g, b] or [r, g, b, a]");
    float components[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < size; ++i) {
        components[i] = (*this)[i].AsFloat();
        // Failing on the element puts its index in the path, such as "fill[2]".
        if (components[i] < 0.0f || components[i] > 1.0f) (*this)[i].Fail("colour component outside 0..1");
    }
    return {components[0], components[1], components[2], components[3]};
}

float JsonField::Float(const char* key, float fallback) const {
    auto field = Find(key);
    return field ? field->AsFloat() : fallback;
}

int JsonField::Int(const char* key, int fallback) const {
    auto field = Find(key);
    return field ? field->AsInt() : fallback;
}

std::string JsonField::String(const char* key, std::string_view fallback) const {
    auto field = Find(key);
    return field ? field->AsString() : std::string(fallback);
}

Vec2 JsonField::Point(const char* key, Vec2 fallback) const {
    auto field = Find(key);
    return field ? field->AsVec2() : fallback;
}

Color JsonField::ColorValue(const char* key, Color fallback) const {
    auto field = Find(key);
    return field ? field->AsColor() : fallback;
}

}  // namespace anim
