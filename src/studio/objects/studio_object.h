#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "studio/save/studio_save_data.h"

namespace GameStudio {

// Something that the player can move about the canvas. It is either free (inactive, in its pool's container) or placed
// (active, a child of the canvas, which is that container's parent).
class StudioObject : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Transform> raycastedRectTransform;  // catches the touches
    // Raised when the object has been deleted, after which it loses its listeners.
    engine::Event<> DisableEvent;

    bool IsPlaced() const { return Object().ActiveSelf(); }
    // Takes a free object to the middle of the canvas, in front of the others.
    void SetActive();
    // Deletes a placed object.
    void SetDisable();
    // The same without the sound.
    void ReturnToPool();

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { OnSelect(); }
    virtual void OnSelect();
    virtual void Flip();
    // Everything but the place among the siblings. The kinds also take their content from a record of their own type.
    virtual void SetData(const StudioObjectData& data);
    // The placement alone.
    virtual StudioObjectData GetData() const;

protected:
    StudioObjectData GetDataOf(StudioObjectType type, int index) const;

private:
    engine::Ref<engine::Transform> originParent;
};

}  // namespace GameStudio
