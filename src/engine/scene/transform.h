#pragma once

#include <string_view>
#include <vector>

#include "engine/base/fresh.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class GameObject;

// An object's place in the hierarchy and in space, and its rectangle. Every transform has one: it starts with no size,
// with its anchors and pivot in the middle. y points up.
class Transform : public Tracked {
public:
    Transform(const Transform&) = delete;

    GameObject& Object() const { return **object; }

    Transform* Parent() const { return parent; }
    Transform& Root();
    // Becomes the last child; none makes it a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // True for itself too.
    bool IsChildOf(const Transform& ancestor) const;
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children->size()); }
    Transform& GetChild(int index) const { return *children->at(index); }
    // A child by name, active or not; "a/b" goes deeper.
    Transform* Find(std::string_view path) const;

    // Later siblings are drawn in front. An index out of range is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Of the pivot, from the parent's pivot.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { Change(localRotation, value); }
    Vector3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { Change(localScale, value); }

    Vector3 Position() const { return Placed().origin; }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    // The product of the scales from the root down.
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    // Turns about z alone.
    void SetRight(Vector2 direction);

    Vector3 TransformPoint(Vector3 local) const;
    // An axis scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    // From the rectangle's own plane to the world's x and y.
    Affine2 ToWorld2D() const;

    // The anchors are fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    // Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    // The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    // The corners, from their anchors.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return Placed().size; }
    // With the anchors as they are.
    void SetSize(Vector2 value) { SetSizeDelta(value - (anchorMax - anchorMin) * ParentRect().Size()); }
    // Round the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-pivot * Size(), (1.0F - pivot) * Size()); }
    Rect WorldBounds() const { return ToWorld2D().Bounds(LocalRect()); }

    // For builders. Place pins the pivot, put at the same fraction as the anchor, to one point of the parent.
    Transform& Place(Vector2 anchor, Vector2 position, Vector2 size);
    Transform& Stretch(Sides margins = {});
    Transform& Stretch(Vector2 minAnchor, Vector2 maxAnchor, Sides margins = {});

private:
    friend class GameObject;
    friend class World;

    struct Placement {
        Vector2 size;
        Vector3 origin, xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};
    };

    explicit Transform(GameObject& object) : object(&object) {}
    // For copying an object: the copy takes the rectangle, the place and the rotation and scale, and stays where it is
    // in the hierarchy.
    Transform& operator=(const Transform&) = default;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    const Placement& Placed() const;
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    Vector2 AnchorPoint() const;
    std::vector<Transform*>& Siblings() const;

    Fresh<GameObject*> object;
    Fresh<Transform*> parent;
    Fresh<std::vector<Transform*>> children;
    Vector2 anchorMin{0.5F}, anchorMax{0.5F}, pivot{0.5F}, anchoredPosition, sizeDelta;
    float depth = 0;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Fresh<Placement> placement;
    mutable Fresh<bool> stale = true;  // whenever it is set, it is set on all below too
};

using RectTransform = Transform;

// Points of a parent's rectangle, for anchors and pivots.
namespace anchor {
inline const Vector2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline const Vector2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline const Vector2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
