/*
 * Moves the main camera to poses looked up by key, at once or over time along a curve. Awake
 * copies both lists into maps that the two move methods search, so a request made before waking
 * finds nothing. A gradual move runs as a coroutine whose handle is kept in _coMoveTo. A new move
 * that passes its lookups stops that coroutine first, so that two moves do not fight over the
 * camera.
 */
#include "animation/keyed/camera_controller.h"

#include "animation/tween/channel.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"

namespace Varnolt::Util::SimpleCC {
namespace {

using engine::Camera;
using engine::Format;
using engine::Log;

// The collector wins over the entry's own transform. The result is null when the entry has
// neither, so callers check it before use.
engine::Transform* PoseOf(const CameraController::CameraData& data) {
    return data.InfoCollector ? &data.InfoCollector->GetTransform() : data.Transform.Get();
}

// An entry without a collector keeps the camera's present field of view: if a move from 60 to 30
// was stopped at 45, the next one stays at 45.
float FieldOfViewOf(const CameraController::CameraData& data, const Camera& camera) {
    return data.InfoCollector ? data.InfoCollector->FieldOfView() : camera.fieldOfView;
}

void Place(Camera& camera, engine::Vector3 position, engine::Quaternion rotation, float fieldOfView) {
    camera.GetTransform().SetPosition(position);
    camera.GetTransform().SetRotation(rotation);
    camera.fieldOfView = fieldOfView;
}

void ReportMove(std::string_view reason, std::string_view key) {
    Log::Error(Format("[SimpleCameraController.CameraMoveTo] 해당 키 의 {}{}", reason, key));
}

}  // namespace

void CameraController::Awake() {
    for (const CameraData& data : _cameraInfos) _cameraInfoSet[data.Key] = data;
    for (const CurveData& data : _curveInfos) _curveInfoSet[data.Key] = data;
}

const CameraController::CameraData* CameraController::GetCameraInfo(std::string_view key) const {
    const auto found = _cameraInfoSet.find(key);
    return found == _cameraInfoSet.end() ? nullptr : &found->second;
}

const KeyedCurve* CameraController::GetCurve(std::string_view type) const {
    const auto found = _curveInfoSet.find(type);
    return found == _curveInfoSet.end() ? nullptr : &found->second;
}

void CameraController::CameraMoveToImmediate(std::string_view cameraKey) {
    const CameraData* data = GetCameraInfo(cameraKey);
    const engine::Transform* pose = data ? PoseOf(*data) : nullptr;
    if (!pose) {
        return Log::Error(Format(
            "[Quorvintel.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. {}",
            cameraKey));
    }
    // Left running, the old routine would put the camera back on its own path in the next frame.
    StopCoroutine(std::exchange(_coMoveTo, {}));
    if (Camera* camera = Camera::Main())
        Place(*camera, pose->Position(), pose->Rotation(), FieldOfViewOf(*data, *camera));
}

void CameraController::CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration) {
    const CameraData* data = GetCameraInfo(cameraKey);
    if (!data) return ReportMove("카메라 정보를 찾을 수 없습니다. key: ", cameraKey);
    engine::Transform* pose = PoseOf(*data);
    if (!pose) return ReportMove("Transform 정보를 찾을 수 없습니다. camera: ", cameraKey);
    const CurveData* curve = GetCurve(curveType);
    if (!curve || !curve->Curve) {
        ReportMove("커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: ", curveType);
        return CameraMoveToImmediate(cameraKey);
    }
    StopCoroutine(_coMoveTo);
    if (const Camera* camera = Camera::Main())
        _coMoveTo = StartCoroutine(Co_CameraMoveTo(pose, FieldOfViewOf(*data, *camera), curve->Curve, duration));
}

engine::Routine CameraController::Co_CameraMoveTo(engine::Ref<engine::Transform> targetTf, float destFieldOfView,
                                                  engine::AnimationCurvePtr curve, float duration) {
    const engine::Ref<Camera> camera = Camera::Main();
    // Both ends are read once, so a pose that moves or is destroyed later does not alter the move.
    const engine::Vector3 beginPosition = camera->GetTransform().Position(), endPosition = targetTf->Position();
    const engine::Quaternion beginRotation = camera->GetTransform().Rotation(), endRotation = targetTf->Rotation();
    const float beginFieldOfView = camera->fieldOfView;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        // Only position and rotation follow the curve. At 0.5 s of 2 s the progress is 0.25; if
        // the curve gives 0.1 there, the pose is blended by 0.1 but the field of view by 0.25.
        const float progress = elapsed / duration, t = engine::Clamp01(curve->Evaluate(progress));
        Place(*camera, Blend(beginPosition, endPosition, t), Blend(beginRotation, endRotation, t),
              engine::Lerp(beginFieldOfView, destFieldOfView, progress));
        co_yield engine::NextFrame{};
        if (!camera) co_return;
    }
    // The loop ends without placing the camera at progress 1, so the exact end is set here. A
    // duration of zero or less comes straight to this line and is never divided by.
    Place(*camera, endPosition, endRotation, destFieldOfView);
    _coMoveTo = {};
}

}  // namespace Varnolt::Util::SimpleCC
