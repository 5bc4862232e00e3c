/*
 * Does the main thread's service work at the start of each frame, in a fixed order: clock, held
 * log lines, queued tasks.
 */
#include "platform/services/service_pump.h"

#include "platform/services/service_time.h"
#include "platform/services/thread_log.h"

namespace services {

MainThreadQueue& MainThread() {
    static MainThreadQueue* queue = new MainThreadQueue;  // never destroyed: services post during exit
    return *queue;
}

ServicePump::ServicePump(engine::Scene& scene) : _scene(scene) {
    ThreadLog::SetMainThread();
    scene.AddSystem(this);
}

ServicePump::~ServicePump() {
    ThreadLog::Flush();
    _scene.RemoveSystem(this);
}

void ServicePump::BeginFrame(engine::Scene& scene) {
    // On a driven clock this waits for the service threads, so what they log and queue is handled
    // by Pump() in the same frame.
    ServiceTime::AdvanceTo(scene.GetClock().realTime);
    Pump();
}

void ServicePump::Pump() {
    ThreadLog::Flush();
    MainThread().Drain();
}

}  // namespace services
