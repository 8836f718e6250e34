/*
 * Turns a start value, an end value and a timing into a job that the UpdateService runs.
 * JobKind::Start builds the job and hands it over with its callback. Each Advance then reads the
 * chosen clock, works out the progress since the job was made, and writes a value through the
 * channel. Values are computed from the elapsed time and not added up frame by frame, so uneven
 * frames cause no drift.
 */
#include "animation/tween/tween_job.h"

#include <array>

#include "animation/tween/ease_util.h"
#include "engine/base/time.h"

namespace Varnolt::Util::TweenUtil::detail {
namespace {

using engine::Quaternion;
using engine::Time;
using engine::Vector3;

// Indexed by TimeType, so both must keep the same order.
constexpr std::array TIME{&Time::GameTime, &Time::UnscaledTime, &Time::RealtimeSinceStartup};

// Up and back again: 0, 0.25, 0.5 and 1 give 0, 0.5, 1 and 0.
float Yoyo(float t) {
    return 1 - std::abs(2 * t - 1);
}

// The progress within the current round: 2.5 seconds of a length of 2 give 0.25. The length must
// not be 0. The remainder is taken in double, so long runs lose little precision.
float Repeat(double t, double length) {
    return static_cast<float>(std::fmod(t, length) / length);
}

Vector3 Difference(Vector3 start, Vector3 end) {
    return end - start;
}

// Angles are subtracted axis by axis, which gives a vector that a factor can scale. Moved turns
// the scaled angles into a rotation again.
Vector3 Difference(Quaternion start, Quaternion end) {
    return engine::EulerAngles(end) - engine::EulerAngles(start);
}

Vector3 Moved(Vector3 start, Vector3 by) {
    return start + by;
}

Quaternion Moved(Quaternion start, Vector3 by) {
    return start * engine::Euler(by);
}

template <class Value, bool kEnds>
class Job final : public IUpdateJob {
public:
    Job(Channel<Value> channel, engine::Transform& to, Value start, Value end, bool isYoyo, LoopTiming timing)
        : channel(channel),
          to(to),
          start(start),
          end(end),
          isYoyo(isYoyo),
          getTime(TIME.at(static_cast<std::size_t>(timing.timeType))),
          duration(timing.duration),
          timeModular(timing.timeModular ? std::move(timing.timeModular) : EaseUtil::Linear),
          secStart(getTime()),
          secDone(secStart + duration),
          length(Difference(start, end)) {}

    // Returns whether the job goes on. A tween of no length is done on its first call, while a
    // loop never ends by time.
    bool Advance() override {
        const double now = getTime();
        if (kEnds && !(now < secDone)) {
            // The exact end value is written, not one computed from the progress. A yoyo finishes
            // where it began.
            channel.Write(*to, isYoyo ? start : end);
            return false;
        }
        if (!to) return false;
        // Only loops get here without a positive duration, and the test keeps Repeat from dividing
        // by 0.
        const Value value = duration > 0 ? ValueAfter(now - secStart) : start;
        channel.Write(*to, value);
        return true;
    }

private:
    Value ValueAfter(double seconds) const {
        const float progress = kEnds ? static_cast<float>(seconds / duration) : Repeat(seconds, duration);
        // From 10 to 20 as a linear yoyo over 2 seconds, 1.5 seconds make a progress of 0.75, a
        // factor of 0.5 and the value 15.
        return Moved(start, length * timeModular(isYoyo ? Yoyo(progress) : progress));
    }

    Channel<Value> channel;
    engine::Ref<engine::Transform> to;
    Value start, end;
    bool isYoyo;
    // Members are initialised in the order declared here: getTime has to come before secStart, and
    // both duration and secStart before secDone.
    double (*getTime)();
    double duration;
    TimeModular timeModular;
    double secStart, secDone;
    Vector3 length;
};

}  // namespace

LoopTiming::LoopTiming(TimeType timeType, const engine::AnimationCurvePtr& curve)
    : LoopTiming(timeType, 0, [curve](float t) { return curve->Evaluate(t); }) {
    if (!curve) engine::ThrowEmptyRef(typeid(engine::AnimationCurve*));
    // Replaces the 0 passed on above. The count is taken once, so keys added later do not lengthen
    // the job.
    duration = static_cast<double>(curve->Keys().size());
}

template <class V, class T>
Token JobKind<V, T>::Start(engine::Transform& to, Value start, Value end, bool isYoyo, Timing timing) const {
    constexpr bool kEnds = std::same_as<Timing, TweenTiming>;
    DoneCallback doneCallback;
    // Job takes a plain LoopTiming, which has no room for the callback, so it is taken out here
    // and goes to the UpdateService separately.
    if constexpr (kEnds) doneCallback = std::move(timing.doneCallback);
    auto job = std::make_shared<Job<Value, kEnds>>(channel, to, start, end, isYoyo, std::move(timing));
    return Token(UpdateService::AddJob(std::move(job), std::move(doneCallback)));
}

// Start is defined in this file only, so each combination used elsewhere has to be instantiated
// here or it will not link.
template struct JobKind<Vector3, TweenTiming>;
template struct JobKind<Vector3, LoopTiming>;
template struct JobKind<Quaternion, TweenTiming>;
template struct JobKind<Quaternion, LoopTiming>;

}  // namespace Varnolt::Util::TweenUtil::detail
