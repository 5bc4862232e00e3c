// Fuzzes the push message parser: any bytes give a message or an error, never both, and a message
// written back as JSON reads back as the same message.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/push_messaging.h"

namespace {

nlohmann::json ToJson(const services::PushMessage& m) {
    nlohmann::json root = nlohmann::json::object();
    if (m.notification) root["notification"] = {{"title", m.notification->title}, {"body", m.notification->body}};
    root["from"] = m.from;
    root["link"] = m.link;
    root["data"] = m.data;
    return root;
}

bool Same(const services::PushMessage& a, const services::PushMessage& b) {
    if (a.notification.has_value() != b.notification.has_value()) return false;
    if (a.notification &&
        (a.notification->title != b.notification->title || a.notification->body != b.notification->body))
        return false;
    return a.from == b.from && a.link == b.link && a.data == b.data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    services::PushMessage message;
    std::string error;
    bool ok = services::ParsePushMessage(text, message, error);
    if (ok != error.empty()) __builtin_trap();
    if (!ok) return 0;
    // Invalid UTF-8 inside a string survives the parser but not the writer; such a message is
    // delivered as it came and has nothing to round-trip.
    std::string again;
    try {
        again = ToJson(message).dump();
    } catch (const nlohmann::json::type_error&) {
        return 0;
    }
    services::PushMessage back;
    if (!services::ParsePushMessage(again, back, error) || !Same(message, back)) __builtin_trap();
    return 0;
}
