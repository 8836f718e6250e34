/*
 * Picks the object under the pointer on a press, edits it each frame while the press lasts and
 * drops it on release. The three edit methods use selectGraffitiObject unchecked, so they must run
 * only behind the test in Update.
 */
#include "studio/editing/studio_object_selecter.h"

#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"

namespace GameStudio {
using namespace engine;

void StudioObjectSelecter::Update() {
    if (Input::PointerDown()) {
        const Graphic* hit = EventSystem::Raycast(Input::PointerPosition());
        // The graphic that was hit may be a child of the object, so the search goes up through the
        // parents.
        StudioObject* object = hit ? hit->Object().GetComponentInParent<StudioObject>() : nullptr;
        selectGraffitiObject = object && object->Object().Tag() == kTag ? object : nullptr;
    }
    if (selectGraffitiObject) {
        Drag();
        SetSize();
        SetRotate();
    }
    if (Input::PointerUp()) selectGraffitiObject = nullptr;
}

void StudioObjectSelecter::Drag() {
    Vector3 point(Input::PointerPosition(), 0);
    if (const Camera* camera = Camera::Main()) point = camera->ScreenToWorldPoint(point);
    selectGraffitiObject->GetTransform().SetPosition({point.x, point.y, 0});
}

void StudioObjectSelecter::SetSize() {
    Transform& transform = selectGraffitiObject->GetTransform();
    transform.SetLocalScale(transform.LocalScale() + Input::WheelDelta().y * Time::DeltaTime());
}

void StudioObjectSelecter::SetRotate() {
    constexpr float kDegreesPerFrame = 1.5F;
    // At 60 frames a second a held key turns the object 90 degrees a second; both keys together
    // cancel out.
    if (Input::KeyHeld(Key::Q)) selectGraffitiObject->GetTransform().Rotate({0, 0, kDegreesPerFrame});
    if (Input::KeyHeld(Key::E)) selectGraffitiObject->GetTransform().Rotate({0, 0, -kDegreesPerFrame});
}

}  // namespace GameStudio
