#include "platform/store/json_record.h"

#include <charconv>

#include "platform/engine/log.h"

namespace store {

double detail::ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // to_chars and from_chars ignore the locale, so a decimal comma can never creep in.
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    // Decimal to double to float rounds twice; on the rare value where that lands elsewhere, the
    // exact widening is kept, which reads back just as well and is only longer.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string JsonRecord::Dump(const nlohmann::ordered_json& json) {
    // Text that is not valid UTF-8 would make the library throw; it is written with U+FFFD instead.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> JsonRecord::ParseObject(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("JSON: cannot read record: ") + e.what());
        return std::nullopt;
    }
    if (!json.is_object()) {
        engine::Log::Error(std::string("JSON: cannot read record: expected an object, got ") + json.type_name());
        return std::nullopt;
    }
    return json;
}

void JsonRecord::LogFieldError(std::string_view name, std::string_view expected, const nlohmann::json& got) {
    engine::Log::Error("JSON: cannot read record: field '" + std::string(name) + "' must be " + std::string(expected) +
                       ", got " + got.type_name());
}

}  // namespace store
