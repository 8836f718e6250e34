#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

// What a routine may co_yield, besides another Routine (whose first step runs at once, and after whose last step this
// one goes on at once) and a RoutineHandle.
struct NextFrame {};
struct FixedStep {};
// After this frame has been drawn: pixels may be read back.
struct EndOfFrame {};
// Of game time.
struct Seconds {
    double count;
};
struct RealSeconds {
    double count;
};
// Asked once a frame, from the next frame on. The lambda captures only by reference, or plain pointers and numbers:
// GCC 12 destroys other captures twice inside a co_yield.
class Until {
public:
    explicit Until(std::function<bool()> isMet) : isMet(std::move(isMet)) {}
    std::function<bool()> isMet;
};

struct RunningRoutine;

// Names a started routine. An empty handle, and one whose routine has ended, is safe to stop and to wait for. A
// component keeps one in a Fresh field, as a copy of the component has none of its routines.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

// A cooperative routine; it does nothing until Component::StartCoroutine takes it. Routines take their arguments
// by value and are never capturing lambdas, since they outlive the call that made them.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

using Wait = std::variant<NextFrame, FixedStep, EndOfFrame, Seconds, RealSeconds, Until, RoutineHandle, Routine>;

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class What>
    std::suspend_always yield_value(What&& what) {
        wait = std::forward<What>(what);
        return {};
    }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    Wait wait = NextFrame{};
    std::exception_ptr exception;
};

}  // namespace engine
