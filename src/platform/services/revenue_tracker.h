#pragma once
// The ad-revenue tracker: ad-revenue records and the push device token. The local implementation
// appends each record as one JSON line to a file in the data folder.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/json_lines_file.h"

namespace services {

struct AdRevenue {
    std::string source;  // the tracker's constant for the network that sold the impression
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;  // the adapter that filled the ad
};

class RevenueTracker {
public:
    static constexpr const char* SourcePrimaryNetwork = "primary_ad_network";

    virtual ~RevenueTracker() = default;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
    virtual void SetPushDeviceToken(const std::string& token) = 0;

    static RevenueTracker& Get();
    static void Use(std::unique_ptr<RevenueTracker> tracker);
};

// Appends {"source","revenue","currency","network","time"} lines. The push token is a device
// identifier: it is kept in memory only, and the file records that one was set.
class JsonLinesRevenueTracker : public RevenueTracker {
public:
    explicit JsonLinesRevenueTracker(std::filesystem::path file);
    void TrackAdRevenue(const AdRevenue& record) override;
    void SetPushDeviceToken(const std::string& token) override;
    bool HasPushToken() const;

private:
    void Append(const std::string& line);
    JsonLinesFile _file;
    mutable std::mutex _mutex;
    std::string _pushToken;
};

class MemoryRevenueTracker : public RevenueTracker {
public:
    void TrackAdRevenue(const AdRevenue& record) override {
        std::lock_guard lock(_mutex);
        records.push_back(record);
    }
    void SetPushDeviceToken(const std::string& token) override {
        std::lock_guard lock(_mutex);
        pushToken = token;
    }
    std::vector<AdRevenue> Records() const {
        std::lock_guard lock(_mutex);
        return records;
    }
    std::string PushToken() const {
        std::lock_guard lock(_mutex);
        return pushToken;
    }

private:
    mutable std::mutex _mutex;
    std::vector<AdRevenue> records;
    std::string pushToken;
};

}  // namespace services
