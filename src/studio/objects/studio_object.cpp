/*
 * Moves an object between its pool's container and the canvas, and copies its placement to and
 * from a record. SetActive notes the container that ReturnToPool later goes back to, and the
 * active flag guards both, so a repeated call does nothing.
 */
#include "studio/objects/studio_object.h"

#include "app/sound/sound_manager.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"

namespace GameStudio {
using namespace engine;

void StudioObject::SetActive() {
    if (IsPlaced()) return;
    originParent = GetTransform().Parent();
    GetTransform().SetParent(originParent->Parent(), false);
    GetTransform().SetLocalPosition({});
    Object().SetActive(true);
}

void StudioObject::SetDisable() {
    if (IsPlaced()) SoundManager::Instance()->PlaySFX("delete_object");
    ReturnToPool();
}

void StudioObject::ReturnToPool() {
    if (!IsPlaced()) return;
    // Scale and rotation are reset here, while the position is reset by the next SetActive.
    GetTransform().SetParent(originParent.Get(), false);
    GetTransform().SetLocalScale(Vector3(1));
    GetTransform().SetLocalRotation({});
    Object().SetActive(false);
    // Last, because a listener saves the canvas, and must find this object gone.
    DisableEvent.Raise();
    // The next placement starts without the listeners of this one.
    DisableEvent.Clear();
}

void StudioObject::OnSelect() {
    GetTransform().SetAsLastSibling();
    StudioManager::Instance()->StudioObjectUIMouse().SetDetectObject(*this);
}

void StudioObject::Flip() {
    // Only the sign of x changes, so a second flip undoes the first, and the saved scale carries
    // the flip.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * Vector3(-1, 1, 1));
}

void StudioObject::SetData(const StudioObjectData& data) {
    // The position is in world space, but scale and rotation are local; GetData reads them the
    // same way.
    GetTransform().SetPosition({data.position, 0});
    GetTransform().SetLocalScale({data.scale, 0});
    GetTransform().SetLocalRotation(data.rotation);
}

StudioObjectData StudioObject::GetData() const {
    StudioObjectData data;
    data.siblingIndex = GetTransform().SiblingIndex();
    data.position = Vector2(GetTransform().Position());
    data.scale = Vector2(GetTransform().LocalScale());
    data.rotation = GetTransform().LocalRotation();
    return data;
}

StudioObjectData StudioObject::GetDataOf(StudioObjectType type, int index) const {
    StudioObjectData data = GetData();
    data.studioObjectType = type;
    data.index = index;
    return data;
}

}  // namespace GameStudio
