/*
 * Works out where a transform lies from its parent's rectangle and its own anchors, pivot, size,
 * rotation and scale, and edits its place in the tree. Position is kept as an offset from an
 * anchor point plus a depth, so the position setters convert from world to parent space and then
 * to that offset. Placed caches the world values on demand, and Invalidate marks them stale down
 * the subtree. Changes of parent go through World.
 */
#include "engine/scene/transform.h"

#include <stdexcept>

#include "engine/base/statics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

}  // namespace

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf counts the transform itself, so this refuses both a descendant and the object
    // itself, either of which would make the upward recursion endless.
    if (newParent && newParent->IsChildOf(*this))
        throw std::logic_error("'" + object->Name() + "' cannot contain itself");
    // Read before the move, since these values depend on the old parent.
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();
    const Vector2 size = Size();

    auto& world = Static<World>();
    world.Move(**object, newParent, &object->GetScene());
    if (worldPositionStays) {
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // parent is the new one by now. A world scale of 6 under a parent scaled by 2 becomes a
        // local 3; on an axis where the parent's scale is 0, the old local scale stays.
        SetLocalScale(parent ? DivideOr(scale, parent->LossyScale(), localScale) : scale);
    }
    world.Refresh(**object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* child : *children) {
        if (child->object->Name() != path.substr(0, slash)) continue;
        // Siblings may share a name: for "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (Transform* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? *parent->children : object->scene->roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    // Without this, the insert below would put a destroyed transform back among its siblings.
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this transform: in A, B, C, moving A to 1 gives B, A, C.
    // Negative values mean first, too large ones last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    Static<World>().NoteHierarchyChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Vector2 Transform::AnchorPoint() const {
    const Rect area = ParentRect();
    // The pivot picks a point between the two anchors. With a parent from -100 to 100, anchors at
    // 0.25 and 0.75 and a pivot of 0.5, that is -100 + 200 * 0.5 = 0.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector3 Transform::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition, depth};
}

void Transform::SetLocalPosition(Vector3 value) {
    SetAnchoredPosition(Vector2(value) - AnchorPoint());
    Change(depth, value.z);
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion value) {
    // The parent's inverse stands on the left because Rotation() multiplies the parent's rotation
    // in from the left, and quaternion products do not commute.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetRight(Vector2 direction) {
    SetEulerAngles({0, 0, std::atan2(direction.y, direction.x) * kRad2Deg});
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Placement& world = Placed();
    return world.origin + world.xAxis * local.x + world.yAxis * local.y + world.zAxis * local.z;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes position, then rotation, then scale, the reverse of how a point is placed. A scale of
    // 0 cannot be undone, so that axis takes the fallback.
    return DivideOr(Inverse(localRotation) * (inParent - LocalPosition()), localScale, {});
}

Affine2 Transform::ToWorld2D() const {
    const Placement& world = Placed();
    return {Vector2(world.xAxis), Vector2(world.yAxis), Vector2(world.origin)};
}

void Transform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta set just above. On one axis, min 10 and max -20 give a size delta of
    // -30, and with a pivot of 0.5 a position of 10 - 15 = -5.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Transform& Transform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
    SetPivot(anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
    return *this;
}

Transform& Transform::Stretch(Sides margins) {
    return Stretch(anchor::kBottomLeft, anchor::kTopRight, margins);
}

Transform& Transform::Stretch(Vector2 minAnchor, Vector2 maxAnchor, Sides margins) {
    SetAnchorMin(minAnchor);
    SetAnchorMax(maxAnchor);
    // Margins count inward, so right and top turn negative.
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already, because Placed refreshes the parent
    // before the child. Stopping here keeps repeated changes cheap.
    if (stale) return;
    stale = true;
    for (Transform* child : *children) child->Invalidate();
}

const Transform::Placement& Transform::Placed() const {
    if (!stale) return placement;
    const Placement above = parent ? parent->Placed() : Placement{};
    const auto inWorld = [&above](Vector3 v) { return above.xAxis * v.x + above.yAxis * v.y + above.zAxis * v.z; };
    // Anchors 0 and 1 in a parent 200 wide, with a size delta of -30, give 170.
    placement->size = (anchorMax - anchorMin) * above.size + sizeDelta;
    placement->origin = above.origin + inWorld(LocalPosition());
    // The parent's axes already carry its rotation and scale, so each axis here holds the combined
    // effect of all ancestors.
    placement->xAxis = inWorld(localRotation * Vector3(localScale.x, 0, 0));
    placement->yAxis = inWorld(localRotation * Vector3(0, localScale.y, 0));
    placement->zAxis = inWorld(localRotation * Vector3(0, 0, localScale.z));
    stale = false;
    return placement;
}

}  // namespace engine
