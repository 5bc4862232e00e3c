#pragma once
// Push messaging with the services' dependency check: messages and registration tokens arrive on
// the messaging thread. The local implementation delivers each JSON file dropped into an inbox
// folder as one message, then removes it.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/safe_file.h"
#include "platform/services/task_result.h"
#include "platform/services/timer_thread.h"

namespace services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* ToString(DependencyStatus s);
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out);

struct PushNotification {
    std::string title, body;
};
struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};
// {"notification": {"title", "body"}, "from", "link", "data": {text: text}}; every key optional.
// False with the reason when the text is not such an object.
bool ParsePushMessage(const std::string& text, PushMessage& out, std::string& error);

class PushMessaging {
public:
    using MessageHandler = std::function<void(const PushMessage&)>;
    using TokenHandler = std::function<void(const std::string&)>;

    virtual ~PushMessaging() = default;
    // Asynchronous; the answer comes on a worker thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual int SubscribeMessageReceived(MessageHandler handler) = 0;
    virtual int SubscribeTokenReceived(TokenHandler handler) = 0;
    virtual void Unsubscribe(int id) = 0;
    virtual void SubscribeAsync(const std::string& topic, TaskCallback done) = 0;
    virtual void RequestPermissionAsync(TaskCallback done) = 0;

    static PushMessaging& Get();
    static void Use(std::unique_ptr<PushMessaging> messaging);
};

class LocalPushMessaging : public PushMessaging {
public:
    struct Settings {
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        double latencySeconds = 0.05;
        double pollSeconds = 0.25;
    };
    // An empty inbox folder delivers nothing.
    LocalPushMessaging(std::filesystem::path inbox, Settings settings);
    ~LocalPushMessaging() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    int SubscribeMessageReceived(MessageHandler handler) override;
    int SubscribeTokenReceived(TokenHandler handler) override;
    void Unsubscribe(int id) override;
    void SubscribeAsync(const std::string& topic, TaskCallback done) override;
    void RequestPermissionAsync(TaskCallback done) override;

    // Delivers what lies in the inbox now; the poller calls it on the messaging thread. The inbox
    // and the files in it are never links: one found there is left unread, with one line.
    void PollInbox();

private:
    void SchedulePoll();
    void DeliverToken();
    // A folder's modification time changes whenever a name in it comes, goes or is renamed, so an
    // unchanged time means nothing new: the .bad files a folder collects are not listed again at
    // every poll. False also when the inbox is not a folder.
    bool InboxChanged();

    const std::filesystem::path _inbox;
    const Settings _settings;
    std::mutex _mutex;
    int _nextId = 1;
    std::map<int, MessageHandler> _messageHandlers;
    std::map<int, TokenHandler> _tokenHandlers;
    std::string _token;
    bool _tokenSent = false;
    // Touched by PollInbox alone.
    files::SafeFolder _inboxFolder;
    bool _inboxRefused = false;
    std::set<std::string> _notRead;
    std::optional<std::chrono::system_clock::time_point> _inboxListed;
    TimerThread _worker;  // last: joined first
};

}  // namespace services
