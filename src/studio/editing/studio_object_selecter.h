#pragma once

#include "studio/objects/studio_object.h"

namespace GameStudio {

// A mouse-and-keyboard way to edit, which the studio's scene does not use: while an object with kTag is held, it
// follows the pointer, the wheel scales it, and Q and E turn it.
class StudioObjectSelecter : public engine::Component {
public:
    static constexpr const char* kTag = "GraffitiObject";

protected:
    void Update() override;

private:
    void Drag();
    void SetSize();
    void SetRotate();

    engine::Ref<StudioObject> selectGraffitiObject;
};

}  // namespace GameStudio
