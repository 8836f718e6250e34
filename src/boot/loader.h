#pragma once

#include <memory>
#include <vector>

#include "boot/logo_animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Varnolt::Core {

// The loading screen: the maker's logo, then a tip and a gauge. It loads the next scene once the app has started,
// stays on while the first interstitial loads, five seconds at most, and removes itself.
class Loader : public engine::Component {
public:
    struct LogoInfo {
        engine::Ref<LogoAnimator> _animator;  // has the state "Logo"
        engine::Ref<engine::Image> _mainLogo;
        std::vector<engine::Ref<engine::Image>> _subLogos;
    };
    struct LogoVarnoltOnly {
        engine::Ref<engine::CanvasGroup> _canvasGroup;
        LogoInfo _varnolt;
    };
    struct LogoWithPartner {
        engine::Ref<engine::CanvasGroup> _canvasGroup;
        LogoInfo _varnolt, _partner;
    };

    engine::Ref<engine::Transform> _loadingGauge;  // at its full size
    engine::Ref<engine::GameObject> _bar;
    engine::Ref<engine::Image> _loadingMessage;
    std::vector<engine::SpritePtr> _loadingMessageSprites, _loadingMessageSprites_kr, _loadingMessageSprites_jp;
    LogoVarnoltOnly _logoVarnoltOnly;
    LogoWithPartner _logoWithParnter;

    // The build index of the scene that follows.
    static int& NextSceneIdx();
    static bool IsDone();
    // Raised once, and null from then on.
    static std::shared_ptr<engine::Event<>>& OnLoadComplete();

protected:
    void Start() override;
    void Update() override;

private:
    // The group on show, and its animators in the order they play.
    struct Logos {
        engine::Ref<engine::CanvasGroup> group;
        std::vector<engine::Ref<LogoAnimator>> animators;
    };

    Logos ChooseLogos();
    engine::Routine Run(Logos logos);
    static engine::Routine PlayLogos(Logos logos);
    void ShowTip();
    static engine::Routine LoadNextScene();
    // Takes this frame, times `speed`, off the budget, and shows that on the gauge.
    void Spend(float speed);
    void Finish();

    static constexpr float kBudgetSeconds = 5;
    float budget = kBudgetSeconds;
    engine::Vector2 startSize, endSize;
};

}  // namespace Varnolt::Core
