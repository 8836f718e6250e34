#pragma once

#include "engine/scene/component.h"

// Letterboxes the camera on its object to 9:16, with white bars.
class CameraResolution : public engine::Component {
protected:
    void Start() override;
};
