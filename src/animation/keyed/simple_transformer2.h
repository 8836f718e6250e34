#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "animation/keyed/keyed_curve.h"
#include "animation/keyed/simple_transform_info.h"

namespace Varnolt::Util::SimpleTF {

// Moves any target between named poses. Routines on one target run side by side. One whose target, or the marker that
// it follows, is destroyed ends without its callback. A refused request logs an error, calls its callback and returns
// an empty handle.
class SimpleTransformer2 : public engine::Component {
public:
    using CurveInfo = KeyedCurve;
    using Target = engine::Ref<engine::Transform>;

    // The world position, the world rotation and the local scale.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    friend constexpr EOption operator|(EOption a, EOption b) {
        return static_cast<EOption>(static_cast<int>(a) | static_cast<int>(b));
    }
    enum class EUpdateOption { PerFrame, PerPhysicsStep };

    // Read once, at the start or the first call. Of two with one key the later wins.
    std::vector<engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<std::optional<CurveInfo>> _curves;

    // None, or zero, for an unknown key.
    engine::Transform* GetTransform(std::string_view key);
    using Component::GetTransform;
    engine::Vector3 GetPosition(std::string_view key);
    engine::Vector3 GetRotation(std::string_view key);
    engine::Vector3 GetScale(std::string_view key);
    engine::AnimationCurvePtr GetCurve(std::string_view key);

    void ChangeImmediate(const Target& target, EOption option, std::string_view endKey);

    // These follow an end marker that moves.
    engine::RoutineHandle Change(const Target& target, EOption option, float duration, std::string_view endKey,
                                 std::string_view curveKey, engine::Action doneCallback = nullptr,
                                 bool isClamped = true);
    engine::RoutineHandle Change(const Target& target, EOption option, float duration, std::string_view beginKey,
                                 std::string_view endKey, std::string_view curveKey,
                                 engine::Action doneCallback = nullptr, bool isClamped = true);

    // These read their markers once. A range is the size of a box round its marker, in which a point is drawn.
    engine::RoutineHandle ChangePositionBezier(const Target& target, EUpdateOption updateOption, float duration,
                                               std::string_view middleKey, std::string_view endKey,
                                               std::string_view curveKey, engine::Action doneCallback = nullptr);
    engine::RoutineHandle ChangeRangePositionBezier(const Target& target, EUpdateOption updateOption, float duration,
                                                    std::string_view middleKey, engine::Vector3 middleRange,
                                                    std::string_view endKey, engine::Vector3 endRange,
                                                    std::string_view curveKey, engine::Action doneCallback = nullptr);

    // To `shakingCount` points on level rings round the target within `duration`, and then home in one more such leg.
    void Shake(const Target& target, float duration, int shakingCount, float maxRange, float rangeRatio = 0.75F,
               bool toSmall = true);

protected:
    void Start() override { InitSet(); }

private:
    void InitSet();
    // With no begin key, from the target's own pose.
    engine::RoutineHandle StartChange(const Target& target, EOption option, float duration,
                                      std::optional<std::string_view> beginKey, std::string_view endKey,
                                      std::string_view curveKey, engine::Action doneCallback, bool isClamped);

    bool _initedSet = false;
    // By the hash of the key.
    std::unordered_map<std::uint32_t, engine::Ref<SimpleTransformInfo>> _infoSet;
    std::unordered_map<std::uint32_t, CurveInfo> _curveSet;
};

}  // namespace Varnolt::Util::SimpleTF
