#pragma once
// The main thread's side of the services: each frame, before anything else, it writes the log
// lines held from service threads and runs what the services handed to the main thread (the
// primary network's executor, continuations of remote tasks). One per scene; it also marks the
// scene's thread as the main thread.

#include "platform/engine/scene.h"
#include "platform/engine/system.h"
#include "platform/services/main_thread_queue.h"

namespace services {

// The process's queue of work for the main thread.
MainThreadQueue& MainThread();

class ServicePump : public engine::System {
public:
    explicit ServicePump(engine::Scene& scene);
    ~ServicePump() override;
    ServicePump(const ServicePump&) = delete;
    ServicePump& operator=(const ServicePump&) = delete;

    static ServicePump& Of(engine::Scene& scene) { return scene.Extension<ServicePump>(); }

    void BeginFrame(engine::Scene& scene) override;
    void Pump();

private:
    engine::Scene& _scene;
};

}  // namespace services
