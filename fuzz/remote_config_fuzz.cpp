// Fuzzes the remote configuration document: any bytes either give a map of keys to strings or
// an error, never both, and never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    services::ConfigDocument doc = services::ParseConfigDocument(text);
    if (!doc.error.empty() && !doc.values.empty()) __builtin_trap();
    return 0;
}
