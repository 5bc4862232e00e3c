/*
 * Two chains run from Start on the instance that claims mInstance. Remote configuration sets
 * defaults, fetches, activates and then reads the values, so a setting changes only after the
 * whole chain has succeeded. Messaging waits for the dependency check, then subscribes its
 * handlers before it asks for the topic and the permission. Callbacks that may arrive on other
 * threads write through ThreadLog and hand state changes to a Poster, whose queue Update drains on
 * the main thread. OnDestroy undoes the subscriptions and releases the instance.
 */
#include "services/service_control.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "platform/engine/log.h"
#include "platform/engine/printable.h"
#include "platform/engine/scene.h"
#include "platform/services/remote_config.h"
#include "platform/services/revenue_tracker.h"
#include "platform/services/service_pump.h"
#include "platform/services/social_sdk.h"
#include "platform/services/thread_log.h"
#include "services/global_variable.h"
#include "services/qv_crossinstall.h"

namespace game {

using services::ThreadLog;

void ServiceControl::Awake() {
    services::ServicePump::Of(GetScene());
}

void ServiceControl::Start() {
    // A second component removes itself before it fetches or subscribes to anything. Its OnDestroy
    // then finds zero subscription IDs and a foreign mInstance, so the first instance keeps
    // running untouched.
    if (mInstance && mInstance != this) {
        GetScene().Destroy(&GetObject());
        return;
    }
    mInstance = this;
    FetchData();

    Poster post = MakePoster();
    // The callback captures copies of the poster and the topic instead of this, because the check
    // may finish after the component has been destroyed.
    std::string subscribeTopic = topic;
    services::PushMessaging::Get().CheckAndFixDependenciesAsync(
        [post, subscribeTopic](services::DependencyStatus status) {
            post([status](ServiceControl& s) { s.dependencyStatus = status; });
            if (status == services::DependencyStatus::Available)
                InitializeMessaging(post, subscribeTopic);
            else
                ThreadLog::Error(std::string("Could not resolve all dependencies of the services: ") +
                                 services::ToString(status));
        });

    auto& social = services::SocialSdk::Get();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Init([] {}, [](bool) { ThreadLog::Info("OnHideUnity"); });
}

void ServiceControl::Update() {
    // Posted results take effect here and nowhere else: without this call the dependency status,
    // the subscription IDs, the push token and ApplyFetched would all stay in the queue.
    ExecuteOnMainThread->Drain();
}

void ServiceControl::OnDestroy() {
    auto& messaging = services::PushMessaging::Get();
    // Zero means that no ID has been stored. The IDs arrive through the queue from
    // InitializeMessaging, so they stay zero until that action has been drained.
    if (_messageSubscription) messaging.Unsubscribe(_messageSubscription);
    if (_tokenSubscription) messaging.Unsubscribe(_tokenSubscription);
    _messageSubscription = _tokenSubscription = 0;
    if (mInstance == this) mInstance = nullptr;
}

// Remote configuration.

void ServiceControl::FetchData() {
    // The empty defaults work together with the empty checks in ApplyFetched: a key that the
    // server does not deliver leaves the current setting alone.
    services::RemoteConfig::Values defaults{{"adduration", ""}, {"ad_inhouse", ""}};
    engine::Log::Info("Fetching data...");
    // The reference is tested again in each continuation, since the component can be destroyed
    // between setting the defaults and the end of the fetch.
    auto self = engine::Ref<ServiceControl>(this);
    services::RemoteConfig::Get().SetDefaultsAsync(
        defaults, services::ContinueOnMainThread([self](const services::TaskResult&) {
            if (!self) return;
            services::RemoteConfig::Get().FetchAsync(
                0, services::ContinueOnMainThread([self](const services::TaskResult& task) {
                    if (ServiceControl* s = self.Get()) s->FetchComplete(task);
                }));
        }));
}

void ServiceControl::FetchComplete(const services::TaskResult& fetchTask) {
    using Status = services::TaskResult::Status;
    // The task's own status is only logged. Whether values are applied is decided below by
    // lastFetchStatus from the configuration service.
    if (fetchTask.status == Status::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (fetchTask.status == Status::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");
    // The reason comes from outside (a server's status, a file's path) and is shown escaped.
    for (const auto& e : fetchTask.errors) engine::Log::Warning("REMOTE: " + engine::Printable(e.text));

    services::ConfigInfo info = services::RemoteConfig::Get().Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            MakePoster()([](ServiceControl& s) { s.ApplyFetched(); });
            break;
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) {
                // The end time is turned into local time for the log. The format gives 19
                // characters for a four-digit year, well within the 64-byte buffer.
                std::time_t end = std::chrono::system_clock::to_time_t(info.throttledEndTime);
                char text[64] = {};
                std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&end));
                engine::Log::Info(std::string("Fetch throttled until ") + text);
            } else if (info.lastFetchFailureReason == services::FetchFailureReason::Error) {
                engine::Log::Info("Fetch failed for unknown reason");
            }
            break;
        case services::LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

bool ServiceControl::ParseAdDuration(const std::string& text, int& seconds) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. "30" gives 30, "30s" stops before the s and fails the
    // end test, "-5" parses but is negative, and a leading space or plus sign or a value too large
    // for int sets ec. On failure seconds keeps what the caller put in it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
        // At most 64 bytes of the rejected value go into the log, so a long delivered text cannot
        // flood it.
        engine::Log::Error("REMOTE: \"adduration\" is not a whole number of seconds: '" + text.substr(0, 64) +
                           "'; the interval stays " + std::to_string(static_cast<int>(GlobalVariable::timerad)) + " s");
        return false;
    }
    seconds = value;
    return true;
}

// The values are read once activation has finished: read at once, the fetched values would only
// count from the next launch, and the local service keeps nothing between launches.
void ServiceControl::ApplyFetched() {
    auto self = engine::Ref<ServiceControl>(this);
    services::RemoteConfig::Get().ActivateAsync(services::ContinueOnMainThread([self](const services::TaskResult&) {
        if (!self) return;
        auto& config = services::RemoteConfig::Get();
        for (const std::string& key : config.Keys()) {
            std::string value = config.GetValue(key);
            engine::Log::Info("key: " + key + ": " + value);
            if (key == "ad_inhouse") {
                // The list goes to the cross-promotion only if its instance exists at this moment;
                // otherwise it is passed over.
                if (!value.empty() && QVcrossinstall::instance) QVcrossinstall::instance->InitCrossAds(value);
            } else if (key == "adduration") {
                // The empty default means no value was delivered: nothing to apply, nothing wrong.
                int seconds = 0;
                // Parsing goes into a local, so a rejected value never reaches timerad. An
                // accepted "60" becomes 60.0, which ShowAds::ShowInterstitialAd uses from then on
                // as the least gap in seconds between ads.
                if (!value.empty() && ParseAdDuration(value, seconds))
                    GlobalVariable::timerad = static_cast<float>(seconds);
            }
        }
    }));
}

// Push messaging.

void ServiceControl::InitializeMessaging(Poster post, const std::string& topic) {
    // This runs in the dependency check's callback, so it is static and touches the component only
    // through post.
    auto& messaging = services::PushMessaging::Get();
    messaging.SetTokenRegistrationOnInitEnabled(false);
    int messageId = messaging.SubscribeMessageReceived(&ServiceControl::OnMessageReceived);
    int tokenId = messaging.SubscribeTokenReceived([post](const std::string& token) {
        ThreadLog::Info("Received Registration Token");
        // The token is captured by value because the action runs later, when the queue is drained.
        // The log line above tells only that a token came, not the token itself.
        post([token](ServiceControl&) { services::RevenueTracker::Get().SetPushDeviceToken(token); });
    });
    // The IDs are stored by a posted action so that they are written on the main thread, where
    // OnDestroy reads and clears them.
    post([messageId, tokenId](ServiceControl& s) {
        s._messageSubscription = messageId;
        s._tokenSubscription = tokenId;
    });
    messaging.SubscribeAsync(topic,
                             [](const services::TaskResult& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    ThreadLog::Info("Messaging initialized.");
    messaging.RequestPermissionAsync(
        [](const services::TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

bool ServiceControl::LogTaskCompletion(const services::TaskResult& task, const std::string& operation) {
    using Status = services::TaskResult::Status;
    switch (task.status) {
        case Status::Canceled:
            ThreadLog::Info(operation + " canceled.");
            return false;
        case Status::Faulted:
            ThreadLog::Info(operation + " encounted an error.");
            for (const auto& e : task.errors) {
                // The code is optional: an error that has one is logged as "Error.", the code's
                // name and the text, and one without it as the bare text.
                std::string prefix = e.code ? std::string("Error.") + services::ToString(*e.code) + ": " : "";
                ThreadLog::Info(prefix + e.text);
            }
            return false;
        case Status::Completed:
            ThreadLog::Info(operation + " completed");
            return true;
    }
    // A status outside the three cases counts as not completed and leaves no log line.
    return false;
}

void ServiceControl::OnMessageReceived(const services::PushMessage& message) {
    ThreadLog::Info("Received a new message");
    // Every part of a message may be absent, so each is tested before it is logged; a message with
    // data alone gives no title or body line.
    if (message.notification) {
        ThreadLog::Info("title: " + message.notification->title);
        ThreadLog::Info("body: " + message.notification->body);
    }
    if (!message.from.empty()) ThreadLog::Info("from: " + message.from);
    if (!message.link.empty()) ThreadLog::Info("link: " + message.link);
    if (!message.data.empty()) {
        ThreadLog::Info("data:");
        for (const auto& [key, value] : message.data) ThreadLog::Info("  " + key + ": " + value);
    }
}

}  // namespace game
