#pragma once
// What the ad networks hand back: errors, paid values, response information, the status of the
// mediation adapters at start-up, and the app's foreground state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AdError {
    std::string message;
};

// A paid impression: micro-units of the currency (1,000,000 = one unit).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct ResponseInfo {
    std::string adSourceName;  // the adapter that filled the ad
};

enum class AdapterState { NotReady, Ready };
struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::NotReady;
};
struct InitStatus {
    std::vector<AdapterStatus> adapters;
};

struct RequestConfiguration {
    std::optional<bool> tagForChildDirectedTreatment;  // unset: unspecified
    std::vector<std::string> testDeviceIds;
};

enum class AppState { Foreground, Background };
const char* ToString(AppState state);

// The formats a network fills; the names are those of its settings file.
enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };
const char* ToString(AdFormat format);

}  // namespace services
