#pragma once
// Remote configuration: defaults, fetch, activate and values, all as text. The local
// implementation reads one JSON object of keys to string values from a file or from an http(s)
// address (fetched on a worker thread).

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/task_result.h"
#include "platform/services/timer_thread.h"

namespace services {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};
};

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;
    virtual void SetDefaultsAsync(const Values& defaults, TaskCallback done) = 0;
    // cacheExpirySeconds 0: always ask the source.
    virtual void FetchAsync(double cacheExpirySeconds, TaskCallback done) = 0;
    virtual void ActivateAsync(TaskCallback done) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;

    static RemoteConfig& Get();
    static void Use(std::unique_ptr<RemoteConfig> config);
};

// The document: one JSON object whose values are all strings. Anything else is refused with the
// reason in `error`.
struct ConfigDocument {
    RemoteConfig::Values values;
    std::string error;
};
ConfigDocument ParseConfigDocument(const std::string& text);

class LocalRemoteConfig : public RemoteConfig {
public:
    // `source`: a file path or an http(s) address. With throttleSeconds above 0, a fetch sooner
    // than that after the last good one is refused as throttled, as a real service does.
    explicit LocalRemoteConfig(std::string source, double latencySeconds = 0.05, double throttleSeconds = 0);
    // Cancels a fetch under way, so a silent server never holds up the exit.
    ~LocalRemoteConfig() override;

    void SetDefaultsAsync(const Values& defaults, TaskCallback done) override;
    void FetchAsync(double cacheExpirySeconds, TaskCallback done) override;
    void ActivateAsync(TaskCallback done) override;
    std::vector<std::string> Keys() const override;
    std::string GetValue(const std::string& key) const override;
    ConfigInfo Info() const override;

private:
    std::string Load(Values& out) const;  // the error, or empty
    void Fetch(std::chrono::system_clock::time_point asked, const TaskCallback& done);

    const std::string _source;
    const double _latency;
    const double _throttle;
    std::chrono::system_clock::time_point _lastGoodFetch{};
    mutable std::mutex _mutex;
    Values _defaults, _fetched, _active;
    bool _hasFetched = false;
    ConfigInfo _info;
    std::atomic<bool> _cancel{false};
    std::vector<std::thread> _webFetches;  // one per fetch from a web source; joined at the end
    TimerThread _worker;                   // last: joined before the state above goes
};

}  // namespace services
