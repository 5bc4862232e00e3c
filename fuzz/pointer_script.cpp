// Fuzz target: the pointer script parser, through its public entry. A script it accepts keeps its
// promise: events in time order; a refused one names the line.

#include "app/pointer_script.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::PointerScriptParse parsed = app::ParsePointerScript(text, "fuzz");
    if (!parsed.error.empty()) {
        if (parsed.error.rfind("fuzz:", 0) != 0) {
            std::fprintf(stderr, "pointer_script: error without its source: %s\n", parsed.error.c_str());
            std::abort();
        }
        return 0;
    }
    for (size_t i = 1; i < parsed.events.size(); ++i) {
        if (parsed.events[i].time < parsed.events[i - 1].time) {
            std::fprintf(stderr, "pointer_script: event %zu goes back in time\n", i);
            std::abort();
        }
    }
    return 0;
}
