/*
 * Turns JSON files found in a folder into push messages and hands out one random token, both with
 * simulated delays. Public calls register handlers or queue a task on a single worker, which later
 * delivers the answers, the token and the messages. The first message handler starts a poll that
 * rearms itself while handlers remain; a poll that finds the folder changed reads, parses and
 * removes the files in name order. _mutex guards the handler maps, the id counter and the token
 * flag, and is released before handlers run, so a handler may subscribe or unsubscribe.
 */
#include "platform/services/push_messaging.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "platform/services/http_client.h"
#include "platform/services/thread_log.h"

namespace services {
namespace {

// A missing key counts as success and leaves `out` as it was, which is what makes keys optional.
// The contains check has to come first, since operator[] on a const JSON object requires the key
// to exist.
bool ReadText(const nlohmann::json& obj, const char* key, std::string& out, std::string& error) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = obj[key].get<std::string>();
    return true;
}

// A fresh token per launch, as a real service hands out: 32 hexadecimal characters.
std::string MakeToken() {
    std::random_device device;
    std::mt19937_64 random(device());
    static const char* hex = "0123456789abcdef";
    std::string token;
    // The generator yields full 64-bit values and 16 divides that range evenly, so each digit is
    // equally likely.
    for (int i = 0; i < 32; ++i) token += hex[random() % 16];
    return token;
}

constexpr size_t MaxMessageBytes = 64 * 1024;

}  // namespace

bool ParsePushMessage(const std::string& text, PushMessage& out, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so a broken file ends
    // in an error text and not in a throw on the worker.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled apart from `out`, which is assigned only at the end, so a failed parse leaves the
    // caller's message untouched.
    PushMessage m;
    if (root.contains("notification")) {
        const auto& n = root["notification"];
        if (!n.is_object()) {
            error = "\"notification\" is not an object";
            return false;
        }
        // An empty "notification" object still sets m.notification, with both texts empty; only an
        // absent key leaves it unset.
        PushNotification notification;
        if (!ReadText(n, "title", notification.title, error) || !ReadText(n, "body", notification.body, error))
            return false;
        m.notification = notification;
    }
    if (!ReadText(root, "from", m.from, error) || !ReadText(root, "link", m.link, error)) return false;
    if (root.contains("data")) {
        const auto& d = root["data"];
        if (!d.is_object()) {
            error = "\"data\" is not an object";
            return false;
        }
        // One value of another type refuses the whole message: {"data": {"coins": 5}} fails with:
        // data "coins" is not a string.
        for (auto it = d.begin(); it != d.end(); ++it) {
            if (!it.value().is_string()) {
                error = "data \"" + it.key() + "\" is not a string";
                return false;
            }
            m.data[it.key()] = it.value().get<std::string>();
        }
    }
    out = std::move(m);
    return true;
}

LocalPushMessaging::LocalPushMessaging(std::filesystem::path inbox, Settings settings)
    : _inbox(std::move(inbox)), _settings(settings), _token(MakeToken()) {}

LocalPushMessaging::~LocalPushMessaging() {
    // Queued tasks hold `this`, so the worker has to end before any member they use is destroyed.
    _worker.Stop();
}

void LocalPushMessaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = _settings.dependencyStatus;
    _worker.After(_settings.latencySeconds, [done, status] {
        if (done) done(status);
    });
}

void LocalPushMessaging::SetTokenRegistrationOnInitEnabled(bool) {}  // the token comes once a handler listens

int LocalPushMessaging::SubscribeMessageReceived(MessageHandler handler) {
    std::lock_guard lock(_mutex);
    // Both kinds of handler draw from one counter, so an id is in at most one map and Unsubscribe
    // can erase it from both without knowing its kind.
    int id = _nextId++;
    bool first = _messageHandlers.empty();
    _messageHandlers.emplace(id, std::move(handler));
    if (first && !_inbox.empty()) SchedulePoll();
    return id;
}

int LocalPushMessaging::SubscribeTokenReceived(TokenHandler handler) {
    std::lock_guard lock(_mutex);
    int id = _nextId++;
    _tokenHandlers.emplace(id, std::move(handler));
    if (!_tokenSent) {
        // Set when the delivery is queued, not when it runs. With a latency of 0.05 s, handlers
        // added at 0 s and 0.02 s share one delivery.
        _tokenSent = true;
        _worker.After(_settings.latencySeconds, [this] { DeliverToken(); });
    }
    return id;
}

void LocalPushMessaging::Unsubscribe(int id) {
    std::lock_guard lock(_mutex);
    _messageHandlers.erase(id);
    _tokenHandlers.erase(id);
}

void LocalPushMessaging::DeliverToken() {
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard lock(_mutex);
        for (auto& [id, h] : _tokenHandlers) handlers.push_back(h);
    }
    // The token does not change after construction, so it is read without the lock.
    for (auto& h : handlers) h(_token);
}

void LocalPushMessaging::SubscribeAsync(const std::string& topic, TaskCallback done) {
    // Read at the time of the call, not when the answer is given. Being offline takes precedence
    // over an empty topic and is answered with no delay.
    bool offline = Network::Offline();
    _worker.After(offline ? 0 : _settings.latencySeconds, [done, topic, offline] {
        if (!done) return;
        if (offline)
            done(TaskResult::Fault({"No network connection.", MessagingError::Unavailable}));
        else if (topic.empty())
            done(TaskResult::Fault({"The topic is empty.", MessagingError::TopicInvalid}));
        else
            done(TaskResult::Done());
    });
}

void LocalPushMessaging::RequestPermissionAsync(TaskCallback done) {
    _worker.After(_settings.latencySeconds, [done] {
        if (done) done(TaskResult::Done());
    });
}

// Both callers hold _mutex, so checking for handlers and arming the next poll are one step as seen
// by Subscribe and Unsubscribe. PollInbox runs before the lock is taken because it locks the same
// non-recursive mutex.
void LocalPushMessaging::SchedulePoll() {
    _worker.After(_settings.pollSeconds, [this] {
        PollInbox();
        std::lock_guard lock(_mutex);
        if (!_messageHandlers.empty()) SchedulePoll();
    });
}

bool LocalPushMessaging::InboxChanged() {
    struct stat st {};
    if (::stat(_inbox.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    // With polls at 0.9, 1.15 and 1.4 s after the last change, the first lists without recording
    // the time, the second lists and records it, and the third returns false here.
    if (_inboxListed && *_inboxListed == changed) return false;
    // The file system stamps with a coarse clock: a drop in the same tick as this listing would
    // leave the time as it is, so a time this recent is not taken as listed.
    if (std::chrono::system_clock::now() - changed > std::chrono::seconds(1))
        _inboxListed = changed;
    else
        _inboxListed.reset();
    return true;
}

void LocalPushMessaging::PollInbox() {
    std::string error;
    if (!_inboxFolder.IsOpen()) {
        // Opened once and read through its descriptor from then on: a link put in the inbox's
        // place is refused, so nothing outside the data folder is read, renamed or deleted.
        files::SafeFolder data = files::SafeFolder::Open(_inbox.parent_path(), false, error);
        if (data.IsOpen()) _inboxFolder = data.Sub(_inbox.filename().string(), false, error);
        // Opening is tried again at each poll, so an inbox that appears later is picked up, while
        // only the first refusal is logged.
        if (!_inboxFolder.IsOpen()) {
            if (!_inboxRefused) ThreadLog::Error("PUSH: the inbox " + _inbox.filename().string() + ": " + error);
            _inboxRefused = true;
            return;
        }
    }
    // The time is read before the listing, so a file dropped during the listing brings a newer
    // time and is found by a later poll.
    if (!InboxChanged()) return;
    std::vector<std::string> names;
    for (auto& entry : _inboxFolder.List(error)) {
        if (!entry.name.ends_with(".json")) continue;
        if (entry.regular)
            names.push_back(entry.name);
        else if (_notRead.insert(entry.name).second)
            ThreadLog::Error("PUSH: " + entry.name + ": not a regular file; not read");
    }
    // Names compare as text, so numbers need leading zeros: 09.json comes before 10.json, but
    // 10.json comes before 9.json.
    std::sort(names.begin(), names.end());  // oldest name first, so numbered drops keep their order
    for (const auto& name : names) {
        std::string text;
        PushMessage message;
        // Shared by all files of this poll; without the reset, an earlier file's reason could be
        // logged for this one.
        error.clear();
        files::FileHandle in = _inboxFolder.OpenForRead(name, error);
        bool read = in.IsOpen() && in.ReadAll(MaxMessageBytes, text, error);
        in = {};
        if (read && ParsePushMessage(text, message, error)) {
            std::string ignored;
            // Removed before the handlers run, so a program that ends inside a handler does not
            // find the same file at its next start.
            _inboxFolder.Remove(name, ignored);
            std::vector<MessageHandler> handlers;
            {
                std::lock_guard lock(_mutex);
                for (auto& [id, h] : _messageHandlers) handlers.push_back(h);
            }
            for (auto& h : handlers) h(message);
        } else {
            // Kept beside the inbox under another name, so nothing dropped there is lost.
            ThreadLog::Error("PUSH: " + name + ": " + (error.empty() ? "cannot read" : error) +
                             "; moved aside as .bad");
            // The new name no longer ends in .json, so later listings skip it. If the rename fails
            // the file is removed, or it would be parsed and logged again.
            std::string ignored;
            if (!_inboxFolder.Rename(name, name + ".bad", ignored)) _inboxFolder.Remove(name, ignored);
        }
    }
}

}  // namespace services
