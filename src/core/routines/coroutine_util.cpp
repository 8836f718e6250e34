/*
 * Builds the waits on time and conditions from one coroutine, which tests once per step and yields
 * a frame until the test passes.
 */
#include "core/routines/coroutine_util.h"

namespace Varnolt::Util::CoroutineUtil {
namespace {

// By-value parameters live in the coroutine's frame, so isOver can refer to them across yields.
engine::Routine Wait(double (*clock)(), double sec, Predicate predicate, bool isOr, bool isUntil) {
    const double end = clock() + sec;
    const auto isOver = [&] {
        const bool timeIsUp = engine::HasReached(clock(), end);
        if (!predicate) return timeIsUp;
        // With sec 5, isOr true and isUntil false, a false answer ends the wait before the 5
        // seconds are up.
        return isOr ? timeIsUp || predicate() == isUntil : timeIsUp && predicate() == isUntil;
    };
    while (!isOver()) co_yield engine::NextFrame{};
}

}  // namespace

engine::Routine PredicateJob::operator()(double sec, Predicate predicate, bool isOr, bool isUntil) const {
    return Wait(clock, sec, std::move(predicate), isOr, isUntil);
}

engine::Routine WaitUntil(Predicate predicate) {
    return WaitForSecondsAndUntil(0, std::move(predicate));
}

engine::Routine WaitWhile(Predicate predicate) {
    return WaitForSecondsAndWhile(0, std::move(predicate));
}

}  // namespace Varnolt::Util::CoroutineUtil
