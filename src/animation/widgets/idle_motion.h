#pragma once

#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

// Components that keep their object moving, in game time. Speeds are degrees a second.
namespace Varnolt::UI {

// Turns about z, from 0.
class UISimpleRotation : public engine::Component {
public:
    float _rotationSpeed = 0;

    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float value) { _rotationSpeed = value; }

protected:
    void Update() override;

private:
    float _rot = 0;
};

// Pulses the scale that its object had at the start. The pulse's range is taken then too: later, a new minimum shifts
// it and a new maximum does nothing.
class UISimpleScaler : public engine::Component {
public:
    engine::AnimationCurve _scaleCurve;
    float _minScale = 0, _maxScale = 0;
    float _scalingDuration = 1;

    float MinScale() const { return _minScale; }
    void SetMinScale(float value) { _minScale = value; }
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float value) { _maxScale = value; }

protected:
    void Start() override;
    void Update() override;

private:
    float _curScale = 1, _scaleDist = 0, _timer = 0;
    engine::Vector3 _orgScale{1};
};

}  // namespace Varnolt::UI

namespace Varnolt::Util {

// Turns about the chosen axes, from the angles at the start. One with nothing to do at the start never turns.
class SimpleRotation : public engine::Component {
public:
    bool _x = false, _y = false, _z = false;
    float _speedX = 0, _speedY = 0, _speedZ = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool _enableRot = false;
    engine::Vector3 _rot;
};

}  // namespace Varnolt::Util
