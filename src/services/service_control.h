#pragma once
// Starts the remote services with the game and owns their results: fetches the remote
// configuration and applies "adduration" and "ad_inhouse", sets up push messaging once the
// services' dependencies are there, hands the push token to the revenue tracker, and starts the
// social SDK. Results from other threads are applied on the main thread through a guarded queue.

#include <memory>
#include <string>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/push_messaging.h"
#include "platform/services/task_result.h"
#include "services/main_thread_poster.h"

namespace game {

class ServiceControl : public engine::Component {
public:
    static ServiceControl* Instance() { return mInstance; }

    void FetchData();
    // Runs on the messaging thread, and only logs.
    static void OnMessageReceived(const services::PushMessage& message);

    // "adduration" as a whole number of seconds; false (with the error line) for anything else.
    static bool ParseAdDuration(const std::string& text, int& seconds);

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    std::string topic = "com.drommeldash.game";
    std::shared_ptr<services::MainThreadQueue> ExecuteOnMainThread = std::make_shared<services::MainThreadQueue>();

    static void Fields(engine::FieldList<ServiceControl>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Poster = MainThreadPoster<ServiceControl>;
    Poster MakePoster() { return {ExecuteOnMainThread, engine::Ref<ServiceControl>(this)}; }

    void FetchComplete(const services::TaskResult& fetchTask);
    void ApplyFetched();
    static void InitializeMessaging(Poster post, const std::string& topic);
    static bool LogTaskCompletion(const services::TaskResult& task, const std::string& operation);

    static inline ServiceControl* mInstance = nullptr;
    int _messageSubscription = 0, _tokenSubscription = 0;
};

}  // namespace game
