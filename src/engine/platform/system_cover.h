#pragma once

#include "engine/scene/component.h"

namespace engine {

// For the host: while one is enabled, something of the system's lies over the app, which has lost the focus to it.
class SystemCover : public Component {
public:
    static bool IsAnyUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
