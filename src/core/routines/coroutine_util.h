#pragma once

#include <functional>

#include "engine/base/time.h"
#include "engine/scene/routine.h"

// Waits for routines to co_yield. Each is asked once a frame, from its first step on, so one that is already over
// takes no frame. A missing condition is left out of the wait.
namespace Varnolt::Util::CoroutineUtil {

using Predicate = std::function<bool()>;

inline constexpr engine::EndOfFrame WaitForEndOfFrame;
inline constexpr engine::FixedStep WaitForFixedUpdate;

engine::Routine WaitUntil(Predicate predicate);
engine::Routine WaitWhile(Predicate predicate);

// A time on one clock, joined to a condition. The condition is not asked on a step that the clock decides alone.
struct PredicateJob {
    double (*clock)();

    engine::Routine operator()(double sec, Predicate predicate, bool isOr, bool isUntil) const;
};

struct TimedWait {
    PredicateJob job;

    engine::Routine operator()(double sec) const { return job(sec, nullptr, true, true); }
};

struct CombinedWait {
    PredicateJob job;
    bool isOr, isUntil;

    engine::Routine operator()(double sec, Predicate predicate) const {
        return job(sec, std::move(predicate), isOr, isUntil);
    }
};

inline constexpr bool kOr = true, kAnd = false, kUntil = true, kWhile = false;

inline constexpr PredicateJob WaitForSeconds_PredicateJob{&engine::Time::GameTime};
inline constexpr TimedWait WaitForSeconds{WaitForSeconds_PredicateJob};
inline constexpr CombinedWait WaitForSecondsOrUntil{WaitForSeconds_PredicateJob, kOr, kUntil};
inline constexpr CombinedWait WaitForSecondsOrWhile{WaitForSeconds_PredicateJob, kOr, kWhile};
inline constexpr CombinedWait WaitForSecondsAndUntil{WaitForSeconds_PredicateJob, kAnd, kUntil};
inline constexpr CombinedWait WaitForSecondsAndWhile{WaitForSeconds_PredicateJob, kAnd, kWhile};

inline constexpr PredicateJob WaitForUnscaled_PredicateJob{&engine::Time::UnscaledTime};
inline constexpr TimedWait WaitForSecondsUnscaled{WaitForUnscaled_PredicateJob};
inline constexpr CombinedWait WaitForSecondsUnscaledOrUntil{WaitForUnscaled_PredicateJob, kOr, kUntil};
inline constexpr CombinedWait WaitForSecondsUnscaledOrWhile{WaitForUnscaled_PredicateJob, kOr, kWhile};
inline constexpr CombinedWait WaitForSecondsUnscaledAndUntil{WaitForUnscaled_PredicateJob, kAnd, kUntil};
inline constexpr CombinedWait WaitForSecondsUnscaledAndWhile{WaitForUnscaled_PredicateJob, kAnd, kWhile};

inline constexpr PredicateJob WaitForRealtime_PredicateJob{&engine::Time::RealtimeSinceStartup};
inline constexpr TimedWait WaitForSecondsRealtime{WaitForRealtime_PredicateJob};
inline constexpr CombinedWait WaitForSecondsRealtimeOrUntil{WaitForRealtime_PredicateJob, kOr, kUntil};
inline constexpr CombinedWait WaitForSecondsRealtimeOrWhile{WaitForRealtime_PredicateJob, kOr, kWhile};
inline constexpr CombinedWait WaitForSecondsRealtimeAndUntil{WaitForRealtime_PredicateJob, kAnd, kUntil};
inline constexpr CombinedWait WaitForSecondsRealtimeAndWhile{WaitForRealtime_PredicateJob, kAnd, kWhile};

}  // namespace Varnolt::Util::CoroutineUtil
