/*
 * Drives the routines stored in a component's slots. Start runs a new routine up to its first
 * wait, and Step later tests that wait against the clock and resumes the routine once it is over.
 * After each resume Arm stamps the new wait, which Ready relies on. A routine waiting on another
 * owns it as a child, so Advance and Resume recurse down that chain.
 */
#include "platform/engine/routine_runner.h"

#include <algorithm>

#include "platform/engine/component.h"

namespace engine {
namespace {

using Kind = WaitState::Kind;

bool Ready(const WaitState& w, RoutinePhase phase, const Clock& c) {
    if (w.kind == Kind::EndOfFrame) return phase == RoutinePhase::EndOfFrame;
    // Waits other than EndOfFrame need a later frame: one armed in frame 10 is first tested in
    // frame 11, even for zero seconds.
    if (phase != RoutinePhase::Update || c.frameCount <= w.sinceFrame) return false;
    switch (w.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::GameSeconds:
            return c.time + 1e-9 >= w.resumeAt;
        case Kind::RealSeconds:
            return c.realTime + 1e-9 >= w.resumeAt;
        case Kind::Until:
            return !w.until || w.until();
        default:
            return false;
    }
}

// Timed waits become absolute: 0.5 s armed at time 2.0 resumes at 2.5.
void Arm(WaitState& w, const Clock& c) {
    w.sinceFrame = c.frameCount;
    if (w.kind == Kind::GameSeconds) w.resumeAt = c.time + w.seconds;
    if (w.kind == Kind::RealSeconds) w.resumeAt = c.realTime + w.seconds;
}

void Resume(Routine& r, const Clock& c) {
    auto h = r.GetHandle();
    auto& p = h.promise();
    p.waitArmed = false;
    h.resume();
    if (h.done()) return;
    Arm(p.wait, c);
    if (p.wait.kind == Kind::Routine && p.child) {
        // A routine waited on starts at once; when it ends without waiting, so does the wait.
        if (!p.child->Done()) Resume(*p.child, c);
        if (p.child->Done()) {
            p.child.reset();
            Resume(r, c);
        }
    }
}

void Advance(Routine& r, RoutinePhase phase, const Clock& c) {
    if (r.Done()) return;
    auto& p = r.GetHandle().promise();
    // Only the innermost wait is tested; when the child ends, its parent resumes in the same
    // phase.
    if (p.wait.kind == Kind::Routine) {
        if (p.child && !p.child->Done()) Advance(*p.child, phase, c);
        if (!p.child || p.child->Done()) {
            p.child.reset();
            Resume(r, c);
        }
    } else if (Ready(p.wait, phase, c)) {
        Resume(r, c);
    }
}

}  // namespace

int RoutineRunner::Start(Component& host, Routine routine, const Clock& clock) {
    if (!routine.Valid()) return 0;
    auto slot = std::make_unique<Component::RoutineSlot>();
    slot->id = host._nextRoutineId++;
    slot->routine = std::move(routine);
    auto* raw = slot.get();
    // Slots are held by pointer, so raw stays valid if the routine starts others and the vector
    // grows.
    host._routines.push_back(std::move(slot));
    raw->running = true;
    Resume(raw->routine, clock);
    raw->running = false;
    int id = raw->id;
    if (raw->routine.Done() || raw->cancelled) {
        std::erase_if(host._routines, [raw](auto& s) { return s.get() == raw; });
        // Zero tells the caller that nothing is left running.
        return 0;
    }
    return id;
}

void RoutineRunner::Step(Component& host, RoutinePhase phase, const Clock& clock) {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next Step.
    size_t count = host._routines.size();
    for (size_t i = 0; i < count && i < host._routines.size(); ++i) {
        auto* slot = host._routines[i].get();
        if (slot->cancelled) continue;
        slot->running = true;
        Advance(slot->routine, phase, clock);
        slot->running = false;
    }
    // Removal waits until after the loop to keep indices steady, and spares slots whose routine is
    // still executing.
    std::erase_if(host._routines, [](auto& s) { return !s->running && (s->cancelled || s->routine.Done()); });
}

}  // namespace engine
