/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle.
 * Presses and drags become a value in OnDrag and go through SetValue, which raises the event only
 * if the stored value has changed.
 */
#include "engine/ui/controls/slider.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted)) return;
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    const auto span = [](Transform& part, float from, float to) {
        part.SetAnchorMin({from, part.AnchorMin().y});
        part.SetAnchorMax({to, part.AnchorMax().y});
    };
    if (fillRect) span(*fillRect, 0, NormalizedValue());
    // Both anchors take the same value, so the handle moves without stretching, while the fill
    // grows from 0.
    if (handleRect) span(*handleRect, NormalizedValue(), NormalizedValue());
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = handleRect && handleRect->WorldBounds().Contains(event.position);
    // The pointer's offset from the handle is kept, so taking the handle off its centre does not
    // shift the value. A press elsewhere has no offset and moves the value there at once.
    grip = onHandle ? event.position - Vector2(handleRect->Position()) : Vector2();
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
    // parent.
    const Transform& track = handleRect ? *handleRect->Parent() : fillRect ? *fillRect->Parent() : GetTransform();
    const auto point = ScreenToLocal(track, event.position - grip);
    const Rect area = track.LocalRect();
    if (point) SetValue(Lerp(minValue, maxValue, InverseLerp(area.x, area.Max().x, point->x)));
}

}  // namespace engine
