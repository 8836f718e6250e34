/*
 * Holds the splash for 0.8 seconds, then fades to black while the title loads, and lets the title
 * in once both are done.
 */
#include "app/screens/splash_scene.h"

#include "engine/tween/tween.h"

namespace Splash {

engine::Routine SplashScene::FadeToTitle() {
    constexpr float kFadeSeconds = 0.4F;
    constexpr float kReadyProgress = 0.9F;

    co_yield engine::Seconds{0.8};
    asyncOperation = engine::SceneManager::LoadScene("Title");
    // Without this a title that loads quickly would cut the fade short.
    asyncOperation->allowSceneActivation = false;
    engine::Tween::Tint(*fadeImage, engine::Color::Black(), kFadeSeconds);
    co_yield engine::Seconds{kFadeSeconds};
    while (asyncOperation->progress < kReadyProgress) co_yield engine::NextFrame{};
    asyncOperation->allowSceneActivation = true;
}

}  // namespace Splash
