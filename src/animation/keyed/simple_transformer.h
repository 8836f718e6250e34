#pragma once

#include "animation/keyed/keyed_curve.h"
#include "animation/keyed/simple_transform_info.h"
#include "animation/tween/channel.h"

namespace Varnolt::Util::SimpleTF {

// Moves one target to named poses, with one change at a time for each of position, rotation and scale. A marker is read
// at the call. A refused request logs an error and leaves a running change alone.
class SimpleTransformer : public engine::Component {
public:
    using CurveInfo = KeyedCurve;
    using Key = std::string_view;

    engine::Ref<engine::Transform> _target;
    // Of two with one key the first wins.
    std::vector<engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    void ChangePositionImmediate(Key key) { Jump(__func__, kPosition, _coChangePosition, key); }
    void ChangeLocalPositionImmediate(Key key) { Jump(__func__, kLocalPosition, _coChangePosition, key); }
    void ChangeRotationImmediate(Key key) { Jump(__func__, kRotation, _coChangeRotataion, key); }
    void ChangeLocalRotationImmediate(Key key) { Jump(__func__, kLocalRotation, _coChangeRotataion, key); }
    void ChangeLocalScaleImmediate(Key key) { Jump(__func__, kLocalScale, _coChangeScale, key); }

    void ChangePosition(Key infoKey, Key curveKey, float delay, float duration) {
        Glide(__func__, kPosition, _coChangePosition, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalPosition(Key infoKey, Key curveKey, float delay, float duration) {
        Glide(__func__, kLocalPosition, _coChangePosition, infoKey, curveKey, delay, duration);
    }
    void ChangeRotation(Key infoKey, Key curveKey, float delay, float duration) {
        Glide(__func__, kRotation, _coChangeRotataion, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalRotation(Key infoKey, Key curveKey, float delay, float duration) {
        Glide(__func__, kLocalRotation, _coChangeRotataion, infoKey, curveKey, delay, duration);
    }
    void ChangeLocalScale(Key infoKey, Key curveKey, float delay, float duration) {
        Glide(__func__, kLocalScale, _coChangeScale, infoKey, curveKey, delay, duration);
    }

private:
    // Both log an error in the operation's name when they give none.
    const SimpleTransformInfo* GetInfo(std::string_view operation, Key key) const;
    const CurveInfo* GetCurve(std::string_view operation, Key key) const;

    template <class T>
    void Jump(std::string_view operation, Channel<T> channel, engine::RoutineHandle& running, Key key);
    template <class T>
    void Glide(std::string_view operation, Channel<T> channel, engine::RoutineHandle& running, Key infoKey,
               Key curveKey, float delay, float duration);

    engine::Fresh<engine::RoutineHandle> _coChangePosition, _coChangeRotataion, _coChangeScale;
};

}  // namespace Varnolt::Util::SimpleTF
