#include "platform/engine/routine.h"

#include <exception>
#include <string>

#include "platform/engine/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the failure is reported instead of tearing down the frame.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("ROUTINE: ended by exception: ") + e.what());
    } catch (...) {
        Log::Error("ROUTINE: ended by unknown exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine r) {
    child = std::make_unique<Routine>(std::move(r));
    wait = WaitState{WaitState::Kind::Routine, 0, 0, 0, {}};
    waitArmed = true;
    return {};
}

}  // namespace engine
