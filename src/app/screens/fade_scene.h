#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

// The three properties of the cover's material that a transition animates.
struct FadeCoverState {
    static constexpr const char* kXRatio = "_SubTexXRatio";
    static constexpr const char* kYRatio = "_SubTexYRatio";
    static constexpr const char* kOffset = "_SubTexOffset";

    float xRatio, yRatio, offsetX, offsetY;
};

inline constexpr FadeCoverState kFadeOpen{0.2F, 0.5F, 0.31F, 0.26F};
inline constexpr FadeCoverState kFadeClosed{3.39F, 15.59F, -1.17F, -6.3F};

// Lives in the scene "Fade", which is loaded over the running scene, swaps it behind a cover and unloads itself.
class FadeScene : public engine::Component {
public:
    engine::MaterialPtr fadeMaterial;

    // Returns at once. From this call to the end of the transition no touch reaches either scene, and another request
    // is ignored.
    static void ChangeScene(engine::Ref<engine::Scene> originScene, std::string sceneName);
    static bool IsChanging();

    void ToScene() { StartCoroutine(ToCustomRoutine()); }
    engine::Routine ToCustomRoutine();

protected:
    void Awake() override { ToScene(); }
    void OnDestroy() override;

private:
    engine::Tween Animate(FadeCoverState from, FadeCoverState to);
    void Write(const FadeCoverState& state) const;
};
