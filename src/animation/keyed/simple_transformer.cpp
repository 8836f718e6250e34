/*
 * Carries one channel of a keyed marker's pose over to the target, either at once or blended over
 * time. Jump and Glide look up what they need first, then stop the routine whose handle they were
 * given, and only then write or start anew. The coroutine knows neither target nor channel: Glide
 * hands it callbacks that blend, write and clear the handle.
 */
#include "animation/keyed/simple_transformer.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Varnolt::Util::SimpleTF {
namespace {

using engine::Format;
using engine::RoutineHandle;
using std::string_view;

std::nullptr_t Refuse(string_view operation, string_view reason) {
    engine::Log::Error(Format("[SimpleTF.SimpleTransformer.{}] {}", operation, reason));
    return nullptr;
}

// Everything is taken by value, because Glide has returned by the time the routine goes on after a
// wait. A duration of zero or less skips the loop, and the division with it, and sets the end
// value.
template <class T>
engine::Routine Co_Change(T begin, T end, engine::AnimationCurvePtr curve, float delay, float duration, auto onLerp,
                          auto onChanged, auto onFinish) {
    if (delay > 0) co_yield engine::Seconds{delay};
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        onChanged(onLerp(begin, end, curve->Evaluate(elapsed / duration)));
        co_yield engine::NextFrame{};
    }
    onChanged(end);
    onFinish();
}

}  // namespace

const SimpleTransformInfo* SimpleTransformer::GetInfo(string_view operation, Key key) const {
    if (!_target) return Refuse(operation, "타겟이 지정되지 않았습니다.");
    for (const auto& info : _infos) {
        if (info && info->Key == key) return info.Get();
    }
    return Refuse(operation, Format("해당 키의 정보를 찾을 수 없습니다. key: {}", key));
}

const KeyedCurve* SimpleTransformer::GetCurve(string_view operation, Key key) const {
    const auto found = std::ranges::find(_curves, key, &CurveInfo::Key);
    if (found != _curves.end() && found->Curve) return &*found;
    return Refuse(operation, Format("해당 키의 커브를 찾을 수 없습니다. key: {}", key));
}

template <class T>
void SimpleTransformer::Jump(string_view operation, Channel<T> channel, RoutineHandle& running, Key key) {
    const SimpleTransformInfo* info = GetInfo(operation, key);
    if (!info) return;
    StopCoroutine(std::exchange(running, {}));
    channel.Write(*_target, channel.Read(info->GetTransform()));
}

template <class T>
void SimpleTransformer::Glide(string_view operation, Channel<T> channel, RoutineHandle& running, Key infoKey,
                              Key curveKey, float delay, float duration) {
    const SimpleTransformInfo* info = GetInfo(operation, infoKey);
    const CurveInfo* curve = info ? GetCurve(operation, curveKey) : nullptr;
    if (!curve) return;
    StopCoroutine(running);

    // A curve that overshoots, say to 1.2, is cut to 1.
    const auto onLerp = [](T begin, T end, float t) { return Blend(begin, end, engine::Clamp01(t)); };
    const auto onChanged = [this, channel](T value) {
        // The target can disappear while the routine waits.
        if (_target) channel.Write(*_target, value);
    };
    // The captured reference names a handle that is a member of this component, so it stays valid
    // after the call.
    const auto onFinish = [&running] { running = {}; };
    // Both ends are read here, ahead of the delay, so moves of the target or the marker during the
    // delay do not count.
    running = StartCoroutine(Co_Change(channel.Read(*_target), channel.Read(info->GetTransform()), curve->Curve, delay,
                                       duration, onLerp, onChanged, onFinish));
}

// The header's inline methods call these templates but their bodies are here, so each value type
// in use needs its instance.
template void SimpleTransformer::Jump(string_view, Channel<engine::Vector3>, RoutineHandle&, Key);
template void SimpleTransformer::Jump(string_view, Channel<engine::Quaternion>, RoutineHandle&, Key);
template void SimpleTransformer::Glide(string_view, Channel<engine::Vector3>, RoutineHandle&, Key, Key, float, float);
template void SimpleTransformer::Glide(string_view, Channel<engine::Quaternion>, RoutineHandle&, Key, Key, float,
                                       float);

}  // namespace Varnolt::Util::SimpleTF
