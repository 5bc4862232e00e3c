#pragma once
// How the simulated ad networks behave: latency, fill rate, failures and the ads' countdowns, read
// from a settings file (assets/settings/ad_networks.json, or --ads FILE). Missing keys keep their
// defaults; a key of the wrong kind is an "ADS:" error line and keeps its default.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/ad_types.h"
#include "platform/services/push_messaging.h"

namespace services {

struct FormatSettings {
    double fill = 1.0;          // share of loads that return an ad, 0..1
    int failFirst = 0;          // the first N loads fail whatever the fill
    int64_t paidMicros = 1000;  // value of one paid impression
    float adSeconds = 5;        // the countdown of a full-screen ad
};

struct NetworkSettings {
    std::string name;
    double initSeconds = 0.2;
    double loadSeconds = 0.2;
    double callbackSeconds = 0.02;  // opened, paid, closed and the like
    bool initFails = false;
    bool supported = true;
    std::string failureMessage = "No fill.";
    std::string currency = "USD";
    std::vector<AdapterStatus> adapters;
    FormatSettings appOpen, banner, interstitial, rewarded;
    uint32_t seed = 1;

    const FormatSettings& Format(AdFormat f) const;
};

struct AdNetworkSettings {
    NetworkSettings primary, backup;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double servicesLatencySeconds = 0.05;

    static AdNetworkSettings Defaults();
    // Error lines for what is wrong; the defaults for what is missing or wrong.
    static AdNetworkSettings Parse(const std::string& text, const std::string& source);
    static AdNetworkSettings LoadFile(const std::filesystem::path& path);
};

}  // namespace services
