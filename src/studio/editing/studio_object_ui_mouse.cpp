#include "studio/editing/studio_object_ui_mouse.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/objects/speech_bubble.h"

namespace GameStudio {
using namespace engine;

void StudioObjectUIMouse::SetDetectObject(StudioObject& object) {
    if (!Object().ActiveInHierarchy()) return;
    detectedObject = object;
    objectDistance = Input::PointerPosition() - Vector2(object.GetTransform().Position());
    graffitiObjectScaler->Object().SetActive(true);
    graffitiObjectScaler->SetTarget(object, object.GetTransform());
}

SpeechBubble* StudioObjectUIMouse::GetDetectSpeechBubble() const {
    if (detectedObject) Log::Info(detectedObject->Object().Name());
    return dynamic_cast<SpeechBubble*>(detectedObject.Get());
}

void StudioObjectUIMouse::Update() {
    // An object that arrives after an ad or a photo pick is selected with no press, so no release will come for it.
    if (!Input::PointerHeld()) detectedObject = nullptr;
    isDrag = static_cast<bool>(detectedObject);
    if (isDrag) detectedObject->GetTransform().SetPosition({Input::PointerPosition() - objectDistance, 0});
}

}  // namespace GameStudio
