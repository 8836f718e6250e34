#pragma once

#include <map>

#include "animation/keyed/keyed_curve.h"
#include "engine/scene/component.h"

namespace Varnolt::Util::SimpleCC {

// Adds a field of view to the pose that its object is.
class CameraInfo : public engine::Component {
public:
    float _fieldOfView = 60;

    float FieldOfView() const { return _fieldOfView; }
};

// Moves the main camera between named poses, one move at a time. Without a main camera nothing moves.
class CameraController : public engine::Component {
public:
    struct CameraData {
        std::string Key;
        engine::Ref<engine::Transform> Transform;
        // When there is one, its own object is the pose.
        engine::Ref<CameraInfo> InfoCollector;
    };
    using CurveData = KeyedCurve;

    // Read on waking. Of two with one key the later wins.
    std::vector<CameraData> _cameraInfos;
    std::vector<CurveData> _curveInfos;

    void CameraMoveToImmediate(std::string_view cameraKey);
    // The field of view changes evenly, whatever the curve. With an unknown curve the camera jumps.
    void CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration);

protected:
    void Awake() override;

private:
    const CameraData* GetCameraInfo(std::string_view key) const;
    const CurveData* GetCurve(std::string_view type) const;
    engine::Routine Co_CameraMoveTo(engine::Ref<engine::Transform> targetTf, float destFieldOfView,
                                    engine::AnimationCurvePtr curve, float duration);

    engine::Fresh<engine::RoutineHandle> _coMoveTo;
    std::map<std::string, CameraData, std::less<>> _cameraInfoSet;
    std::map<std::string, CurveData, std::less<>> _curveInfoSet;
};

}  // namespace Varnolt::Util::SimpleCC
