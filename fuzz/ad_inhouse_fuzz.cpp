// Fuzzes the "ad_inhouse" promotion list: every record kept has four fields from the text, a
// clip and a store address over http(s), and a name without separators.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/log.h"
#include "platform/services/http_client.h"
#include "services/ads_infor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetSink(nullptr);  // the skip lines are expected by the thousand
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const game::AdsInfor& a : game::ParseCrossList(text)) {
        if (!services::IsHttpUrl(a.videoUrl) || !services::IsHttpUrl(a.GameUrl)) __builtin_trap();
        if (a.NameGame.find_first_of(";-") != std::string::npos) __builtin_trap();
        if (a.ID < 0) __builtin_trap();
    }
    return 0;
}
