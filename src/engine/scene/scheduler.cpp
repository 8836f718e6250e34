/*
 * Steps coroutines and makes delayed calls on behalf of components. Start runs a routine at once
 * up to its first real wait; from then on Resume steps it in the phase where IsDue lets it go on.
 * Stopping and cancelling only mark an entry, and both passes walk a snapshot, so running code may
 * add or end entries, its own included. Marked entries are erased when a pass ends.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace engine {

// A stopped routine is only marked, and is freed after the pass: it may be the very code that is running.
struct RunningRoutine {
    // The Ref empties when the owner is destroyed, which ends the routine without a call to Stop.
    bool IsRunning() const { return !ended && owner; }

    bool IsDue(Scheduler::Phase phase) const {
        if (std::holds_alternative<FixedStep>(wait)) return phase == Scheduler::Phase::FixedStep;
        if (std::holds_alternative<EndOfFrame>(wait)) return phase == Scheduler::Phase::EndOfFrame;
        // Waits below this line last at least until the next frame: Seconds{0} yielded in frame 10
        // goes on in frame 11 at the earliest. The two above may end within the same frame.
        if (phase != Scheduler::Phase::Frame || Time::FrameCount() == yieldFrame) return false;
        if (std::holds_alternative<Seconds>(wait)) return HasReached(Time::GameTime(), due);
        if (std::holds_alternative<RealSeconds>(wait)) return HasReached(Time::RealtimeSinceStartup(), due);
        if (const auto* until = std::get_if<Until>(&wait)) return until->isMet();
        if (const auto* other = std::get_if<RoutineHandle>(&wait)) return !other->IsRunning();
        return true;
    }

    // Runs up to the next real wait, through any routines that start or end on the way.
    void Step() {
        while (IsRunning() && !stack.empty()) {
            const Routine::Frame frame = stack.back().frame;
            if (frame) frame.resume();
            // This leaves Step for EndOnException, so an exception in an inner routine ends the
            // whole stack; the outer routines are not resumed and cannot catch it.
            if (frame && frame.promise().exception) std::rethrow_exception(frame.promise().exception);
            // An empty Routine counts as one that has finished. Popping it lets the loop go on
            // with the routine that yielded it.
            if (!frame || frame.done()) {
                stack.pop_back();
            } else if (auto* inner = std::get_if<Routine>(&frame.promise().wait)) {
                stack.push_back(std::move(*inner));
            } else {
                return BeginWait(std::move(frame.promise().wait));
            }
        }
        ended = true;
    }

    void BeginWait(Wait next) {
        wait = std::move(next);
        yieldFrame = Time::FrameCount();
        // Seconds{2} yielded at game time 5 is due at 7.
        if (const auto* seconds = std::get_if<Seconds>(&wait)) due = Time::GameTime() + seconds->count;
        if (const auto* seconds = std::get_if<RealSeconds>(&wait)) due = Time::RealtimeSinceStartup() + seconds->count;
    }

    template <class Work>
    void EndOnException(Work work) {
        try {
            work();
        } catch (...) {
            ended = true;
            LogCurrentException();
        }
    }

    Ref<Component> owner;
    std::vector<Routine> stack;
    Wait wait;
    std::int64_t yieldFrame = 0;
    double due = 0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->stack.push_back(std::move(routine));
    // Listed before its first step, so that a StopAll made inside that step finds it.
    routines.push_back(running);
    running->EndOnException([&] { running->Step(); });
    return RoutineHandle(running);
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines) routine->ended |= routine->owner.Get() == &owner;
}

void Scheduler::Resume(Phase phase) {
    // The copy also keeps ended routines until the list is in order again, since their locals' destructors may start
    // more.
    const auto snapshot = routines;
    for (const auto& routine : snapshot) {
        routine->EndOnException([&] {
            // Checked per routine, as one earlier in the pass may have stopped this one. The test
            // runs inside EndOnException because an Until condition may throw.
            if (routine->IsRunning() && routine->IsDue(phase)) routine->Step();
        });
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

bool Scheduler::DelayedCall::Is(const Component& wanted, std::string_view wantedName) const {
    // A finished or cancelled call has an empty owner and so matches no component.
    return owner.Get() == &wanted && (wantedName.empty() || name == wantedName);
}

void Scheduler::Delay(Component& owner, std::string name, Action call, double seconds, double interval) {
    calls.push_back(std::make_shared<DelayedCall>(
        DelayedCall{owner, std::move(name), std::move(call), Time::GameTime() + seconds, interval}));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (const auto& call : calls) {
        if (call->Is(owner, name)) call->owner = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->Is(owner, name); });
}

void Scheduler::RunDueCalls() {
    const auto snapshot = calls;
    for (const auto& call : snapshot) {
        if (!call->owner || !HasReached(Time::GameTime(), call->due)) continue;
        // Counted from the due time, not from now, so late frames cause no drift. A call runs at
        // most once a pass: due at 10 with interval 2, at time 15 it runs now and is next due at
        // 12, so it catches up over the following passes.
        call->due += call->interval;
        // A single call is over before it runs, so inside it IsPending no longer counts it, and a
        // new Delay of the same name is not lost.
        if (call->interval <= 0) call->owner = nullptr;
        RunLogged(call->call);
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

}  // namespace engine
