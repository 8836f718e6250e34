#pragma once

#include "engine/scene/component.h"

namespace GameStudio {

class SpeechBubble;
class StudioObject;
class StudioObjectScaler;

// Makes the pressed object follow the pointer until it is released.
class StudioObjectUIMouse : public engine::Component {
public:
    engine::Ref<StudioObjectScaler> graffitiObjectScaler;

    StudioObjectScaler& GraffitiObjectScaler() const { return *graffitiObjectScaler; }
    // From the frame of the press on, moved or not.
    bool IsDrag() const { return isDrag; }

    // Selects the object, and drags it for as long as the pointer is held.
    void SetDetectObject(StudioObject& object);
    SpeechBubble* GetDetectSpeechBubble() const;

protected:
    void Update() override;

private:
    engine::Ref<StudioObject> detectedObject;
    engine::Vector2 objectDistance;  // from the object to the pointer
    bool isDrag = false;
};

}  // namespace GameStudio
