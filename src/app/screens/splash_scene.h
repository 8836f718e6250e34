#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace Splash {

// Shows for a moment, then fades to black while the title loads.
class SplashScene : public engine::Component {
public:
    engine::Ref<engine::Image> fadeImage;

protected:
    void Awake() override { StartCoroutine(FadeToTitle()); }

private:
    engine::Routine FadeToTitle();

    std::shared_ptr<engine::SceneLoad> asyncOperation;
};

}  // namespace Splash
