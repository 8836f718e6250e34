#pragma once

#include "animation/tween/tween_job.h"

// Tweens and loops of a transform, run by the UpdateService. Every starter is called as
//     Starter(to, <target>, isYoyo, <timing> [, doneCallback])
// where the target is one of the forms listed with its family below, the timing is one of
//     duration  |  timeType, curve  |  timeType, duration  |  timeType, duration, timeModular
// and only tweens take the callback. The first value is written inside the call. A job whose target is destroyed ends.
namespace Varnolt::Util::TweenUtil {
namespace detail {

template <const auto& kind>
using KindOf = std::remove_cvref_t<decltype(kind)>;

// One target form of a family, with every timing. `Form::Ends` gives the start and the end value.
template <const auto& kind, class Form, class... Target>
struct Starter {
    using Timing = typename KindOf<kind>::Timing;

    template <class... Args>
    requires std::constructible_from<Timing, Args...> Token operator()(const Subject& to, Target... target, bool isYoyo,
                                                                       Args&&... args) const {
        Timing timing(std::forward<Args>(args)...);
        engine::Transform& transform = to.OrThrow(Except_ToNull);
        const auto [start, end] = Form::Ends(kind.channel.Read(transform), transform, target...);
        return kind.Start(transform, start, end, isYoyo, std::move(timing));
    }
};

// A point of the target forms: given, or where a component is at the call.
inline engine::Vector3 PointOf(engine::Vector3 point) {
    return point;
}

inline engine::Vector3 PointOf(const Subject& from) {
    return from.OrThrow(Except_FromNull).Position();
}

struct Move {
    template <class Value>
    static auto Ends(Value /*current*/, const engine::Transform& /*to*/, Value start, Value end) {
        return std::pair(start, end);
    }
    template <class Value>
    static auto Ends(Value current, const engine::Transform& /*to*/, Value end) {
        return std::pair(current, end);
    }
    static auto Ends(engine::Vector3 current, const engine::Transform& /*to*/, const Subject& from) {
        return std::pair(current, PointOf(from));
    }
};

template <const Channel<engine::Vector3>& eye>
struct Look {
    static auto Ends(engine::Quaternion current, const engine::Transform& to, const auto& from) {
        return std::pair(current, engine::LookRotation(PointOf(from) - eye.Read(to)));
    }
};

template <class... Starters>
struct Family : Starters... {
    using Starters::operator()...;
};

// Targets: `end`, or `start, end`.
template <const auto& kind, class Value = typename KindOf<kind>::Value>
using ToValue = Family<Starter<kind, Move, Value>, Starter<kind, Move, Value, Value>>;
// Those, or the component `from`.
template <const auto& kind>
using ToPlace = Family<ToValue<kind>, Starter<kind, Move, Subject>>;
// The point or the component `from`.
template <const auto& kind>
using LookAt = Family<Starter<kind, Look<kPosition>, engine::Vector3>, Starter<kind, Look<kPosition>, Subject>>;
// The point `from`, in the parent's space.
template <const auto& kind>
using LocalLookAt = Starter<kind, Look<kLocalPosition>, engine::Vector3>;

}  // namespace detail

inline constexpr detail::ToPlace<detail::PositionJob> TweenPosition;
inline constexpr detail::ToValue<detail::LocalPositionJob> TweenLocalPosition;
inline constexpr detail::ToValue<detail::RotationJob> TweenRotation;
inline constexpr detail::ToValue<detail::LocalRotationJob> TweenLocalRotation;
inline constexpr detail::LookAt<detail::RotationJob> TweenLookAt;
inline constexpr detail::LocalLookAt<detail::LocalRotationJob> TweenLocalLookAt;
inline constexpr detail::ToValue<detail::ScaleJob> TweenScale;

// A loop without a positive duration holds its start value.
inline constexpr detail::ToPlace<detail::LoopPositionJob> LoopPosition;
inline constexpr detail::ToValue<detail::LoopLocalPositionJob> LoopLocalPosition;
inline constexpr detail::ToValue<detail::LoopRotationJob> LoopRotation;
inline constexpr detail::ToValue<detail::LoopLocalRotationJob> LoopLocalRotation;
inline constexpr detail::LookAt<detail::LoopRotationJob> LoopLookAt;
inline constexpr detail::LocalLookAt<detail::LoopLocalRotationJob> LoopLocalLookAt;
inline constexpr detail::ToValue<detail::LoopScaleJob> LoopScale;

// Leaves the transform where it is, and calls no callback. Returns whether the job was running.
inline bool TweenStop(Token token) {
    return UpdateService::RemoveJob(token.Value());
}

}  // namespace Varnolt::Util::TweenUtil
