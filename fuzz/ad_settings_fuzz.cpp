// Fuzzes the simulated ad networks' settings: whatever the bytes, every value read stays inside
// the range the networks are built for (a fill share, a countdown, a latency), and nothing crashes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/log.h"
#include "platform/services/ad_network_settings.h"

namespace {

bool InRange(double v, double lo, double hi) {
    return v >= lo && v <= hi;  // false for NaN too
}

bool Sound(const services::FormatSettings& f) {
    return InRange(f.fill, 0, 1) && f.failFirst >= 0 && f.failFirst <= 1000000 && f.paidMicros >= 0 &&
           InRange(f.adSeconds, 0.5, 120);
}

bool Sound(const services::NetworkSettings& n) {
    return InRange(n.initSeconds, 0, 60) && InRange(n.loadSeconds, 0, 60) && InRange(n.callbackSeconds, 0, 10) &&
           Sound(n.appOpen) && Sound(n.banner) && Sound(n.interstitial) && Sound(n.rewarded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // error lines are its job
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    services::AdNetworkSettings s = services::AdNetworkSettings::Parse(text, "fuzz");
    if (!Sound(s.primary) || !Sound(s.backup) || !InRange(s.servicesLatencySeconds, 0, 60)) __builtin_trap();
    return 0;
}
