/*
 * Turns keyed requests to blend, bend or shake a target's pose into coroutines, or logs why it
 * cannot. InitSet indexes the lists once and each keyed lookup calls it first, so requests work
 * even before Start. A request resolves its keys, lets FirstFault choose the message if something
 * is missing, and otherwise starts a routine from the detail namespace. No handle is kept here: a
 * caller that wants to stop a change has to keep the one it is given.
 */
#include "animation/keyed/simple_transformer2.h"

#include "animation/keyed/transformer_routines.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Varnolt::Util::SimpleTF {
namespace {

using engine::Action;
using engine::Format;
using engine::RoutineHandle;
using engine::Transform;
using engine::Vector3;
using std::string_view;

constexpr string_view kNoTarget = "타겟을 찾을 수 없습니다.";
constexpr string_view kBegin = "시작", kMiddle = "중간", kEnd = "끝", kCurve = "커브";

// Filling and lookup must both go through this. A value of std::hash holds for one run of the
// program, so it must not be saved beyond that.
std::uint32_t Hash(string_view key) {
    return static_cast<std::uint32_t>(std::hash<string_view>()(key));
}

// The callback runs before the request returns, so a caller that waits for it goes on after a
// refusal too.
RoutineHandle Refuse(string_view operation, string_view reason, const Action& doneCallback = nullptr) {
    engine::Log::Error(Format("[SimpleTransformer2.{}] {}", operation, reason));
    if (doneCallback) doneCallback();
    return {};
}

struct Lookup {
    string_view role;
    std::optional<string_view> key;  // none when the request does without it
    bool isFound;
};

// Empty keys are reported ahead of unknown ones.
std::optional<std::string> FirstFault(const SimpleTransformer2::Target& target, std::initializer_list<Lookup> lookups) {
    if (!target) return std::string(kNoTarget);
    // A role without a key is passed over in both loops. With an unknown begin key and an empty
    // curve key, it is the curve that gets reported.
    for (const auto& [role, key, isFound] : lookups) {
        if (key && key->empty()) return Format("{} 정보의 키가 없습니다.", role);
    }
    for (const auto& [role, key, isFound] : lookups) {
        if (key && !isFound) return Format("{} 정보를 찾을 수 없습니다. key: {}", role, *key);
    }
    return std::nullopt;
}

// Zero can also be a real value; where the difference matters, ask GetTransform.
Vector3 ReadOrZero(const Transform* marker, Vector3 (Transform::*get)() const) {
    return marker ? (marker->*get)() : Vector3();
}

}  // namespace

void SimpleTransformer2::InitSet() {
    if (std::exchange(_initedSet, true)) return;
    for (const auto& info : _infos) {
        // This keeps the marker and not its pose, so a lookup gives the place where the marker
        // stands at that moment.
        if (info) _infoSet[Hash(info->Key)] = info;
    }
    for (const auto& curve : _curves) {
        if (curve) _curveSet[Hash(curve->Key)] = *curve;
    }
}

Transform* SimpleTransformer2::GetTransform(string_view key) {
    InitSet();
    const auto found = _infoSet.find(Hash(key));
    // An empty key gives none even if a marker with an empty key is listed, and so does a marker
    // destroyed since it was indexed.
    return key.empty() || found == _infoSet.end() || !found->second ? nullptr : &found->second->GetTransform();
}

Vector3 SimpleTransformer2::GetPosition(string_view key) {
    return ReadOrZero(GetTransform(key), &Transform::Position);
}

Vector3 SimpleTransformer2::GetRotation(string_view key) {
    return ReadOrZero(GetTransform(key), &Transform::EulerAngles);
}

Vector3 SimpleTransformer2::GetScale(string_view key) {
    return ReadOrZero(GetTransform(key), &Transform::LocalScale);
}

engine::AnimationCurvePtr SimpleTransformer2::GetCurve(string_view key) {
    InitSet();
    const auto found = _curveSet.find(Hash(key));
    return key.empty() || found == _curveSet.end() ? nullptr : found->second.Curve;
}

// Stops no routine: a Change still running on the same target and channels writes over this pose
// in its next frame.
void SimpleTransformer2::ChangeImmediate(const Target& target, EOption option, string_view endKey) {
    const Transform* end = GetTransform(endKey);
    if (target && end) return detail::Pose::Of(*end).ApplyTo(*target, option);
    Refuse("ChangeImmediate", !target          ? std::string(kNoTarget)
                              : endKey.empty() ? "변경할 정보의 키가 없습니다."
                                               : Format("해당 키의 정보를 찾을 수 없습니다. key: {}", endKey));
}

RoutineHandle SimpleTransformer2::Change(const Target& target, EOption option, float duration, string_view endKey,
                                         string_view curveKey, Action doneCallback, bool isClamped) {
    return StartChange(target, option, duration, std::nullopt, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(const Target& target, EOption option, float duration, string_view beginKey,
                                         string_view endKey, string_view curveKey, Action doneCallback,
                                         bool isClamped) {
    return StartChange(target, option, duration, beginKey, endKey, curveKey, std::move(doneCallback), isClamped);
}

// Both Change overloads end here. An absent begin key is not the same as an empty one, which is
// refused.
RoutineHandle SimpleTransformer2::StartChange(const Target& target, EOption option, float duration,
                                              std::optional<string_view> beginKey, string_view endKey,
                                              string_view curveKey, Action doneCallback, bool isClamped) {
    Transform *begin = beginKey ? GetTransform(*beginKey) : target.Get(), *end = GetTransform(endKey);
    const auto curve = GetCurve(curveKey);
    const auto fault = FirstFault(
        target,
        {{kBegin, beginKey, begin != nullptr}, {kEnd, endKey, end != nullptr}, {kCurve, curveKey, curve != nullptr}});
    if (fault) return Refuse("Change", *fault, doneCallback);

    // Position with Scale is 5. It does not hold the table's first two entries, 7 and 3, but it
    // holds the third, 5, so that routine runs. An option with none of the three bits matches
    // nothing and is refused.
    for (const detail::ChangeRoutine& routine : detail::kChangeRoutines) {
        // The callback is moved only in the statement that returns, so it is still whole for the
        // refusal below.
        if (detail::Holds(option, routine.channels))
            return StartCoroutine(routine(target, duration, begin, end, curve, std::move(doneCallback), isClamped));
    }
    return Refuse("Change", Format("해당 옵션을 실행할 수 없습니다. option: {}", static_cast<int>(option)),
                  doneCallback);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(const Target& target, EUpdateOption updateOption, float duration,
                                                       string_view middleKey, string_view endKey, string_view curveKey,
                                                       Action doneCallback) {
    // Empty ranges put both points exactly on their markers.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, {}, endKey, {}, curveKey,
                                     std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(const Target& target, EUpdateOption updateOption,
                                                            float duration, string_view middleKey, Vector3 middleRange,
                                                            string_view endKey, Vector3 endRange, string_view curveKey,
                                                            Action doneCallback) {
    Transform *middle = GetTransform(middleKey), *end = GetTransform(endKey);
    const auto curve = GetCurve(curveKey);
    const auto fault = FirstFault(target, {{kMiddle, middleKey, middle != nullptr},
                                           {kEnd, endKey, end != nullptr},
                                           {kCurve, curveKey, curve != nullptr}});
    if (fault) return Refuse("ChangeBezier", *fault, doneCallback);
    // The target serves as its own begin marker with no range, so the path starts where it stands.
    return StartCoroutine(detail::Co_ChangePositionBezier(target, duration, updateOption, target, {}, middle,
                                                          middleRange, end, endRange, curve, std::move(doneCallback)));
}

void SimpleTransformer2::Shake(const Target& target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
    InitSet();
    // The routine divides the duration by the count, so zero must not reach it. A request turned
    // down here logs nothing.
    if (target && shakingCount != 0)
        StartCoroutine(detail::Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

}  // namespace Varnolt::Util::SimpleTF
