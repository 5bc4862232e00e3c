#pragma once
// Resumes the routines a component hosts when their waits are over. Internal to the engine.

#include "platform/engine/clock.h"
#include "platform/engine/routine.h"

namespace engine {

class Component;

enum class RoutinePhase { Update, EndOfFrame };

class RoutineRunner {
public:
    static int Start(Component& host, Routine routine, const Clock& clock);
    static void Step(Component& host, RoutinePhase phase, const Clock& clock);
};

}  // namespace engine
