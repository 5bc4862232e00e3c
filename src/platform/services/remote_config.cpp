/*
 * Keeps three sets of text values: defaults, the last good fetch and the active set that readers
 * see. A fetch loads and parses the source into the fetched set, and nothing changes for readers
 * until an activation copies it to the active set; lookups try active values first, then defaults.
 * A worker runs the queued steps after a delay, and web downloads move on to threads of their own,
 * so callbacks may come from either. _mutex guards the sets and the status, and is not held while
 * loading or calling back.
 */
#include "platform/services/remote_config.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/files/read_file.h"
#include "platform/services/http_client.h"

namespace services {
namespace {

// The same cap for a file and for a download: a configuration is a few kilobytes.
constexpr size_t MaxDocumentBytes = 1u << 20;

}  // namespace

ConfigDocument ParseConfigDocument(const std::string& text) {
    ConfigDocument doc;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        doc.error = "not JSON";
        return doc;
    }
    if (!root.is_object()) {
        doc.error = "not a JSON object of keys to strings";
        return doc;
    }
    // A document is taken whole or not at all: for {"a": "1", "b": 2} the entry "a" is already
    // stored when "b" fails, so the values are cleared.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().is_string()) {
            doc.error = "the value of '" + it.key() + "' is not a string";
            doc.values.clear();
            return doc;
        }
        doc.values[it.key()] = it.value().get<std::string>();
    }
    return doc;
}

LocalRemoteConfig::LocalRemoteConfig(std::string source, double latencySeconds, double throttleSeconds)
    : _source(std::move(source)), _latency(latencySeconds), _throttle(throttleSeconds) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    // Set before the joins below, because Load hands this flag to each HttpGet. _webFetches needs
    // no lock: only the worker's task adds to it, and the worker has stopped by then.
    _cancel = true;
    _worker.Stop();
    // No fetch starts once the worker has stopped; the ones under way see the cancel at once.
    for (auto& fetch : _webFetches) fetch.join();
}

void LocalRemoteConfig::SetDefaultsAsync(const Values& defaults, TaskCallback done) {
    {
        std::lock_guard lock(_mutex);
        // Stored during the call, so GetValue sees the defaults before `done` runs. The new set
        // replaces the old one and is not merged with it.
        _defaults = defaults;
    }
    _worker.After(_latency, [done] {
        if (done) done(TaskResult::Done());
    });
}

// Runs without _mutex, since a download may take up to 15 seconds and readers would wait that
// long. `out` is written only on success.
std::string LocalRemoteConfig::Load(Values& out) const {
    if (_source.empty()) return "no remote configuration source";
    std::string text;
    if (IsHttpUrl(_source)) {
        HttpOptions options;
        options.connectTimeoutSeconds = 5;
        options.totalTimeoutSeconds = 15;
        options.maxBytes = MaxDocumentBytes;
        options.cancel = &_cancel;
        HttpResult r = HttpGet(_source, options);
        if (!r.ok) return r.error;
        text = std::move(r.body);
    } else {
        std::string why;
        std::optional<std::string> file = files::ReadRegularFile(_source, MaxDocumentBytes, why);
        if (!file) return "cannot read " + _source + ": " + why;
        text = std::move(*file);
    }
    ConfigDocument doc = ParseConfigDocument(text);
    if (!doc.error.empty()) return doc.error;
    out = std::move(doc.values);
    return {};
}

void LocalRemoteConfig::FetchAsync(double, TaskCallback done) {
    {
        std::lock_guard lock(_mutex);
        // Set before the task is queued, so Info shows Pending as soon as the call returns.
        _info.lastFetchStatus = LastFetchStatus::Pending;
    }
    _worker.After(_latency, [this, done] {
        const auto now = std::chrono::system_clock::now();
        bool throttled = false;
        {
            std::lock_guard lock(_mutex);
            // With a throttle of 60 s and a last good fetch at 10:00:00, a fetch at 10:00:45 is
            // refused with an end time of 10:01:00, and one at 10:01:00 goes through. Failed
            // fetches do not move the window, so they can be retried at once.
            auto end = _lastGoodFetch + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                            std::chrono::duration<double>(_throttle));
            throttled = _throttle > 0 && _hasFetched && now < end;
            if (throttled) {
                _info.lastFetchStatus = LastFetchStatus::Failure;
                _info.lastFetchFailureReason = FetchFailureReason::Throttled;
                _info.throttledEndTime = end;
            }
        }
        if (throttled) {
            if (done) done(TaskResult::Fault({"remote configuration: throttled", std::nullopt}));
            return;
        }
        // A web source is fetched on a thread of its own, in real time, as downloads are: the
        // services' worker (stepped with the game's frames in a headless run) never waits on the
        // network, and a silent server holds up neither the frames nor the exit. Offline, the
        // answer is known at once.
        if (IsHttpUrl(_source) && !Network::Offline())
            _webFetches.emplace_back([this, now, done] { Fetch(now, done); });
        else
            Fetch(now, done);
    });
}

void LocalRemoteConfig::Fetch(std::chrono::system_clock::time_point asked, const TaskCallback& done) {
    Values values;
    std::string error = Load(values);
    {
        std::lock_guard lock(_mutex);
        if (error.empty()) {
            _fetched = std::move(values);
            _hasFetched = true;
            // The window counts from when the fetch began, not from when the answer came: after a
            // 10 s download, a 60 s throttle has 50 s left.
            _lastGoodFetch = asked;
            _info.lastFetchStatus = LastFetchStatus::Success;
        } else {
            // _fetched keeps the last good values, so a later activation can still use them.
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    // Called after the lock is released, because `done` may call Info or GetValue, which take the
    // same mutex.
    if (!done) return;
    done(error.empty() ? TaskResult::Done() : TaskResult::Fault({"remote configuration: " + error, std::nullopt}));
}

void LocalRemoteConfig::ActivateAsync(TaskCallback done) {
    _worker.After(_latency, [this, done] {
        {
            std::lock_guard lock(_mutex);
            // The whole set is replaced, so a key absent from the new document falls back to its
            // default. Without a good fetch nothing changes, and the task still succeeds.
            if (_hasFetched) _active = _fetched;
        }
        if (done) done(TaskResult::Done());
    });
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(_mutex);
    // The set merges keys found in both maps and returns them sorted. Fetched keys do not appear
    // before activation.
    std::set<std::string> keys;
    for (auto& [k, v] : _defaults) keys.insert(k);
    for (auto& [k, v] : _active) keys.insert(k);
    return {keys.begin(), keys.end()};
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    if (auto it = _active.find(key); it != _active.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

// The failure reason and the throttle end are not reset by a later success, so they have meaning
// only beside a Failure status.
ConfigInfo LocalRemoteConfig::Info() const {
    std::lock_guard lock(_mutex);
    return _info;
}

}  // namespace services
