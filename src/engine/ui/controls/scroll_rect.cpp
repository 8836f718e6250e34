/*
 * Slides the content along one axis by its anchored position, measured against the range that
 * Limits works out from the current sizes. A drag sets the position from the pointer plus
 * dragOrigin while LateUpdate measures the speed; after the drag, Coast uses that speed to run on
 * or to spring back from beyond an end. The wheel and the programmed jumps go through JumpTo,
 * which ends the movement.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 12;       // units a second
constexpr float kRestDistance = 0.5F;  // units
constexpr float kSpringRate = 16;      // a second
constexpr float kSpeedSmoothing = 25;  // a second
constexpr float kRubberGive = 0.55F;

// How far the content follows a pull beyond its end: less and less, and never by the view's whole length.
float Rubber(float pull, float viewLength) {
    // A pull of 100 in a view of 500 moves the content by 55 / 1.11, about 49.5.
    return pull * kRubberGive / (std::abs(pull) * kRubberGive / viewLength + 1);
}

// The inverse of Rubber: a stretch of 49.5 in a view of 500 gives back a pull of about 100. The
// lower bound keeps the divisor above 0 when the stretch reaches the view's length.
float PullFor(float stretch, float viewLength) {
    return stretch / (kRubberGive * std::max(1 - std::abs(stretch) / viewLength, 0.01F));
}

}  // namespace

GameObject& ScrollRect::CreateContent() {
    if (!GetComponent<Graphic>()) Object().AddComponent<Image>(Color::Clear());
    if (!GetComponent<RectMask>()) Object().AddComponent<RectMask>();
    GameObject& object = Object().AddChild("Content");
    content = object.GetTransform();
    content->SetPivot(axis == Axis::Vertical ? anchor::kTop : anchor::kLeft);
    if (axis == Axis::Vertical) {
        content->Stretch(anchor::kTopLeft, anchor::kTopRight);
    } else {
        content->Stretch(anchor::kBottomLeft, anchor::kTopLeft);
    }
    return object;
}

ScrollRect::Range ScrollRect::Limits() const {
    const int i = Index(axis);
    const float view = Viewport().Size()[i], length = content->Size()[i], pivot = content->Pivot()[i];
    const float anchorPoint = view * LerpUnclamped(content->AnchorMin()[i], content->AnchorMax()[i], pivot);
    // A content shorter than the view rests where its pivot puts it.
    const float covered = std::max(length, view);
    const float high = covered * pivot - anchorPoint;
    // With a view of 500, a content of 800 and pivot and anchors at 1, this is 0 to 300; with them
    // at 0 it is -300 to 0. That is why a vertical view starts at the low end and a horizontal one
    // at the high end.
    return {high - (covered - view), high};
}

void ScrollRect::MoveTo(float position) {
    Vector2 moved = content->AnchoredPosition();
    moved[Index(axis)] = position;
    content->SetAnchoredPosition(moved);
}

void ScrollRect::JumpTo(float position) {
    // A drag under way goes on from the new place; without this, the next OnDrag would pull the
    // content back.
    dragOrigin += position - Position();
    MoveTo(position);
    lastPosition = position;
    StopMovement();
}

void ScrollRect::JumpToStart() {
    JumpTo(axis == Axis::Vertical ? Limits().low : Limits().high);
}

void ScrollRect::StayInRange() {
    const float inside = Limits().Clamp(Position());
    if (inside != Position() && !dragging) JumpTo(inside);
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 normalized = anchor::kTopLeft;
    if (!content) return normalized;
    const Range limits = Limits();
    if (limits.high > limits.low) normalized[Index(axis)] = (limits.high - Position()) / (limits.high - limits.low);
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content || !std::isfinite(value[Index(axis)])) return;
    ForceLayout();
    const Range limits = Limits();
    JumpTo(std::lerp(limits.high, limits.low, value[Index(axis)]));
}

Vector2 ScrollRect::Velocity() const {
    return axis == Axis::Horizontal ? Vector2(speed, 0) : Vector2(0, speed);
}

void ScrollRect::ScrollIntoView(const Transform& descendant) {
    if (!content) return;
    ForceLayout();
    const Affine2 contentToScreen = content->ToWorld2D();
    if (contentToScreen.Determinant() == 0) return;
    Reveal((contentToScreen.Inverse() * descendant.ToWorld2D()).Bounds(descendant.LocalRect()));
}

void ScrollRect::Reveal(const Rect& area) {
    const int i = Index(axis);
    const Rect view = Viewport().LocalRect();
    const float origin = content->LocalPosition()[i];
    const float lowEdgeIn = view.Min()[i] - (origin + area.Min()[i]);
    const float highEdgeIn = view.Max()[i] - (origin + area.Max()[i]);
    // One value lines up the low edges, the other the high edges, and the shift between them that
    // is nearest to 0 is taken. For a view of 0 to 500 and an area at 450 to 650 they are -450 and
    // -150, so the content moves by -150.
    const float shift = std::clamp(0.0F, std::min(lowEdgeIn, highEdgeIn), std::max(lowEdgeIn, highEdgeIn));
    JumpTo(Limits().Clamp(Position() + shift));
}

float ScrollRect::PointerAlong(const PointerEvent& event) const {
    return ScreenToLocal(Viewport(), event.position).value_or(Vector2())[Index(axis)];
}

void ScrollRect::OnPotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    lastPosition = Position();
    const float inside = Limits().Clamp(Position());
    // Undoes Rubber, so content that is caught while stretched does not jump when the drag begins.
    const float pull = PullFor(Position() - inside, std::max(Viewport().Size()[Index(axis)], 1.0F));
    // Counted from the frame before, so that a flick that takes a single frame still moves the content.
    PointerEvent before = event;
    before.position -= event.delta;
    dragOrigin = inside + pull - PointerAlong(before);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    const float wanted = dragOrigin + PointerAlong(event), inside = Limits().Clamp(wanted);
    const float view = std::max(Viewport().Size()[Index(axis)], 1.0F);
    MoveTo(movement == Movement::Elastic ? inside + Rubber(wanted - inside, view) : inside);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
    if (!inertia) StopMovement();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content || dragging) return;
    // Most wheels turn one way only, so that way moves a horizontal view too.
    const float notches = axis == Axis::Vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x;
    JumpTo(Limits().Clamp(Position() + notches * scrollSensitivity));
}

void ScrollRect::Coast(float seconds) {
    const Range limits = Limits();
    const float end = limits.Clamp(Position()), beyond = Position() - end;
    if (beyond == 0) {
        if (speed == 0) return;
        // The power makes the loss independent of the frame rate: two steps of half a second slow
        // it as much as one of a second.
        speed *= std::pow(decelerationRate, seconds);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        const float next = Position() + speed * seconds;
        if (movement == Movement::Clamped && limits.Clamp(next) != next) return JumpTo(limits.Clamp(next));
        return MoveTo(next);
    }
    if (movement == Movement::Clamped) return JumpTo(end);

    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-kSpringRate * seconds), push = (speed + kSpringRate * beyond) * seconds;
    // From 100 beyond the end and at rest, 1/16 of a second gives a push of 100, which leaves 200
    // / e, about 74.
    const float left = (beyond + push) * decay;
    speed = (speed - kSpringRate * push) * decay;
    // Both must be small: at its turning point the content is slow but may be far out, and when it
    // crosses the end it is near but may be fast.
    if (std::abs(left) < kRestDistance && std::abs(speed) < kRestSpeed) return JumpTo(end);
    MoveTo(end + left);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float seconds = Time::UnscaledDeltaTime();
    if (!dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // A running average, so one uneven frame does not decide the speed at release, and a
        // pointer held still lets it die away.
        speed = Lerp(speed, (Position() - lastPosition) / seconds, 1 - std::exp(-kSpeedSmoothing * seconds));
    }
    lastPosition = Position();

    const Range limits = Limits();
    const Vector3 state{Position(), limits.low, limits.high};
    // Stored before the event is raised, so a move made by a handler is noticed in the next frame.
    // The first pass reports too, as nothing is stored yet.
    if (std::exchange(reported, state) != state) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // OnDrag does nothing from here until a new OnBeginDrag.
    dragging = false;
    StopMovement();
}

}  // namespace engine
