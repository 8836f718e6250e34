#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

// Moves its content within the content's parent, the viewport, by drag and by wheel.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    enum class Movement { Elastic, Clamped };

    explicit ScrollRect(Axis axis = Axis::Vertical) : axis(axis) {}

    // For builders: makes this object a viewport that clips and catches the pointer, and gives it an empty content,
    // which starts at the top or the left and is stretched across. Its length is for the caller or a fitter to set.
    GameObject& CreateContent();

    Ref<Transform> content;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // What is left of the speed after a second of coasting.
    float decelerationRate = 0.135F;
    // Units for each notch of the wheel.
    float scrollSensitivity = 140;
    // With the normalised position, after LateUpdate in each frame in which the content moved or changed its size.
    Event<Vector2> onValueChanged;

    Axis GetAxis() const { return axis; }
    Transform& Viewport() const { return *content->Parent(); }
    bool IsDragging() const { return dragging; }

    // (0, 0) shows the bottom left of the content and (1, 1) the top right. Setting it stops the movement.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

    // Of the content, in units a second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value) { speed = value[Index(axis)]; }
    void StopMovement() { speed = 0; }

    // Jumps by the least distance that shows all of it.
    void ScrollIntoView(const Transform& descendant);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    // An override must call these.
    void LateUpdate() override;
    void OnDisable() override;

    // `area` is in the content's own space.
    void Reveal(const Rect& area);
    void JumpToStart();
    // After the content has shrunk.
    void StayInRange();

private:
    // The content's anchored positions at the two ends.
    struct Range {
        float low, high;

        float Clamp(float position) const { return std::clamp(position, low, high); }
    };

    Range Limits() const;
    float Position() const { return content->AnchoredPosition()[Index(axis)]; }
    void MoveTo(float position);
    void JumpTo(float position);
    float PointerAlong(const PointerEvent& event) const;
    void Coast(float seconds);

    Axis axis;
    float speed = 0;
    bool dragging = false;
    float dragOrigin = 0;  // the content's position less the pointer's
    float lastPosition = 0;
    std::optional<Vector3> reported;  // the position and the limits
};

}  // namespace engine
