#pragma once

#include <concepts>
#include <stdexcept>

#include "animation/tween/channel.h"
#include "animation/tween/update_service.h"
#include "engine/tween/animation_curve.h"

// What the starters of tween_util.h are made of.
namespace Varnolt::Util::TweenUtil {

enum class TimeType { Scale, Unscale, Real };

// From the progress to the factor, which may overshoot. None is linear.
using TimeModular = std::function<float(float)>;
using DoneCallback = UpdateService::Callback;

// Names a running job.
class Token {
public:
    explicit Token(int value = 0) : value(value) {}

    int Value() const { return value; }
    bool IsValid() const { return UpdateService::ContainsJob(value); }

private:
    int value;
};

inline const std::invalid_argument Except_ToNull("TweenUtil : to is null");
inline const std::invalid_argument Except_FromNull("TweenUtil : form is null");

// A transform, given as itself or as any component of its object. It may be missing or destroyed.
class Subject {
public:
    Subject(std::nullptr_t) {}
    Subject(engine::Ref<engine::Transform> transform) : transform(std::move(transform)) {}
    Subject(engine::Transform* transform) : transform(transform) {}
    Subject(engine::Transform& transform) : transform(transform) {}
    Subject(const engine::Component* component)
        : transform(component && component->IsAlive() ? &component->GetTransform() : nullptr) {}
    Subject(const engine::Component& component) : Subject(&component) {}
    template <std::derived_from<engine::Component> T>
    Subject(const engine::Ref<T>& component) : Subject(component.Get()) {}

    engine::Transform& OrThrow(const std::invalid_argument& error) const {
        if (!transform) throw std::invalid_argument(error);
        return *transform;
    }

private:
    engine::Ref<engine::Transform> transform;
};

namespace detail {

// The arguments after `isYoyo`, in their four shapes.
struct LoopTiming {
    explicit LoopTiming(double duration) : LoopTiming(TimeType::Scale, duration) {}
    // It lasts a second for each key of the curve. Throws when there is no curve.
    LoopTiming(TimeType timeType, const engine::AnimationCurvePtr& curve);
    LoopTiming(TimeType timeType, double duration, TimeModular timeModular = nullptr)
        : timeType(timeType), duration(duration), timeModular(std::move(timeModular)) {}

    TimeType timeType;
    double duration;
    TimeModular timeModular;
};

// The same, and after them a callback if one is wanted.
struct TweenTiming : LoopTiming {
    using LoopTiming::LoopTiming;
    TweenTiming(double duration, DoneCallback done) : LoopTiming(duration), doneCallback(std::move(done)) {}
    TweenTiming(TimeType timeType, const engine::AnimationCurvePtr& curve, DoneCallback done)
        : LoopTiming(timeType, curve), doneCallback(std::move(done)) {}
    TweenTiming(TimeType timeType, double duration, TimeModular timeModular, DoneCallback done)
        : LoopTiming(timeType, duration, std::move(timeModular)), doneCallback(std::move(done)) {}
    // An ease would convert to a DoneCallback too: a callback is told from it by returning nothing.
    template <class Done>
    requires std::is_void_v<std::invoke_result_t<Done, int>> TweenTiming(TimeType timeType, double duration, Done done)
        : TweenTiming(timeType, duration, nullptr, std::move(done)) {}

    DoneCallback doneCallback;
};

// A channel, and whether its jobs end (TweenTiming) or repeat (LoopTiming).
template <class V, class T>
struct JobKind {
    using Value = V;
    using Timing = T;

    // Throws std::out_of_range for an unknown clock.
    Token Start(engine::Transform& to, Value start, Value end, bool isYoyo, Timing timing) const;

    Channel<Value> channel;
};

inline constexpr JobKind<engine::Vector3, TweenTiming> PositionJob{kPosition}, LocalPositionJob{kLocalPosition},
    ScaleJob{kLocalScale};
inline constexpr JobKind<engine::Quaternion, TweenTiming> RotationJob{kRotation}, LocalRotationJob{kLocalRotation};
inline constexpr JobKind<engine::Vector3, LoopTiming> LoopPositionJob{kPosition}, LoopLocalPositionJob{kLocalPosition},
    LoopScaleJob{kLocalScale};
inline constexpr JobKind<engine::Quaternion, LoopTiming> LoopRotationJob{kRotation},
    LoopLocalRotationJob{kLocalRotation};

}  // namespace detail
}  // namespace Varnolt::Util::TweenUtil
