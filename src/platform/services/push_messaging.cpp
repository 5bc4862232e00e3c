#include "platform/services/push_messaging.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "platform/files/read_file.h"
#include "platform/services/http_client.h"
#include "platform/services/thread_log.h"

namespace services {
namespace {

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
    for (int i = 0; i < 32; ++i) token += hex[random() % 16];
    return token;
}

constexpr size_t MaxMessageBytes = 64 * 1024;

}  // namespace

bool ParsePushMessage(const std::string& text, PushMessage& out, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    PushMessage m;
    if (root.contains("notification")) {
        const auto& n = root["notification"];
        if (!n.is_object()) {
            error = "\"notification\" is not an object";
            return false;
        }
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
    for (auto& h : handlers) h(_token);
}

void LocalPushMessaging::SubscribeAsync(const std::string& topic, TaskCallback done) {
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
    std::error_code ec;
    if (!InboxChanged()) return;
    std::vector<std::filesystem::path> drops;
    for (auto it = std::filesystem::directory_iterator(_inbox, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") drops.push_back(it->path());
    std::sort(drops.begin(), drops.end());  // oldest name first, so numbered drops keep their order
    for (const auto& file : drops) {
        std::string error;
        PushMessage message;
        std::optional<std::string> text = files::ReadRegularFile(file, MaxMessageBytes, error, files::Links::Refuse);
        if (text && ParsePushMessage(*text, message, error)) {
            std::filesystem::remove(file, ec);
            std::vector<MessageHandler> handlers;
            {
                std::lock_guard lock(_mutex);
                for (auto& [id, h] : _messageHandlers) handlers.push_back(h);
            }
            for (auto& h : handlers) h(message);
        } else {
            // Kept beside the inbox under another name, so nothing dropped there is lost.
            ThreadLog::Error("PUSH: " + file.filename().string() + ": " + (error.empty() ? "cannot read" : error) +
                             "; moved aside as .bad");
            std::filesystem::path aside = file;
            aside += ".bad";
            std::filesystem::rename(file, aside, ec);
            if (ec) std::filesystem::remove(file, ec);
        }
    }
}

}  // namespace services
