#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

// A value chosen from left to right.
class Slider : public Selectable, public IDragHandler {
public:
    // The slider sets their horizontal anchors: the fill reaches from its parent's left edge to the value, and the
    // handle stands at the value within its parent. Either may be missing.
    Ref<Transform> fillRect, handleRect;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value; }
    // Clamped to the range. The event is raised only for a change.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    // Keeps a handle that was gripped off its centre from jumping.
    Vector2 grip;
};

}  // namespace engine
