/*
 * Turns or pulses an object by adding the frame's time to a stored value. Update writes the stored
 * result over the transform's angles or scale, so changes made to those from elsewhere do not
 * last.
 */
#include "animation/widgets/idle_motion.h"

#include "engine/base/time.h"

namespace Varnolt {

using engine::Time;

void UI::UISimpleRotation::Update() {
    _rot += Time::DeltaTime() * _rotationSpeed;
    if (_rot < 0) _rot += 360;
    if (_rot > 360) _rot -= 360;
    GetTransform().SetLocalEulerAngles({0, 0, _rot});
}

void UI::UISimpleScaler::Start() {
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _orgScale = GetTransform().LocalScale();
}

void UI::UISimpleScaler::Update() {
    // From 1 to 1.2, a curve value of 0.5 gives 1.1. The check keeps a duration of 0 from
    // dividing.
    _curScale = _minScale + _scaleCurve.Evaluate(_scalingDuration > 0 ? _timer / _scalingDuration : 0) * _scaleDist;
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _timer += Time::DeltaTime();
    if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

void Util::SimpleRotation::Start() {
    _rot = GetTransform().LocalEulerAngles();
    _enableRot = (_x || _y || _z) && (_speedX != 0 || _speedY != 0 || _speedZ != 0);
}

void Util::SimpleRotation::Update() {
    if (!_enableRot) return;
    _rot += engine::Vector3(_x ? _speedX : 0, _y ? _speedY : 0, _z ? _speedZ : 0) * Time::DeltaTime();
    GetTransform().SetLocalEulerAngles(_rot);
}

}  // namespace Varnolt
