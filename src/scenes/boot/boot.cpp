#include "scenes/boot/boot.h"

#include "app/data/custom_counter.h"
#include "boot/app_start_up.h"
#include "boot/loader.h"
#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "scenes/theme.h"

namespace scenes {
namespace {
using engine::Ease;
using engine::Image;
using engine::Tween;
using engine::Vector3;
using Varnolt::Core::Loader;
using Varnolt::Core::LogoAnimator;

constexpr int kTipsPerLanguage = 4;

// The button spins up to size, then the name rises under it and a sparkle blinks on.
Loader::LogoInfo AddMakerLogo(GameObject& group, float y) {
    GameObject& logo = AddNode(group, "maker", Centered({}, {0, y}));
    Image& button = AddPicture(logo, "button", Centered({380, 380}, {0, 130}), SpriteAt("Boot/maker_button"));
    Image& name = AddPicture(logo, "name", Centered({640, 200}, {0, -250}), SpriteAt("Boot/maker_name"));
    Image& sparkle = AddPicture(logo, "sparkle", Centered({110, 110}, {210, 310}), SpriteAt("Boot/maker_sparkle"));
    button.GetTransform().SetLocalScale(Vector3(0.6F));
    name.SetAlpha(0);
    sparkle.GetTransform().SetLocalScale(Vector3(0));

    auto& animator = logo.AddComponent<LogoAnimator>();
    animator.states["Logo"] = [&] {
        Tween::Scale(button.GetTransform(), Vector3(1), 0.5F).SetEase(Ease::OutBack);
        Tween::Start(button, 0.7F, [&button](float t) {
            button.GetTransform().SetLocalEulerAngles({0, 0, -360 * t});
        }).SetEase(Ease::OutBack);
        Tween::Fade(name, 1, 0.3F).SetDelay(0.2F);
        Tween::AnchoredMove(name.GetTransform(), {0, -190}, 0.4F).SetDelay(0.2F);
        Tween::Scale(sparkle.GetTransform(), Vector3(1), 0.3F).SetEase(Ease::OutBack).SetDelay(0.55F);
    };
    return {animator, button, {name, sparkle}};
}

// The loader puts the sprite in.
Loader::LogoInfo AddPartnerLogo(GameObject& group, float y) {
    Image& logo = AddPicture(group, "partner", Centered({}, {0, y}), nullptr);
    logo.SetAlpha(0);
    auto& animator = logo.Object().AddComponent<LogoAnimator>();
    animator.states["Logo"] = [&logo] { Tween::Fade(logo, 1, 0.4F).SetDelay(0.3F); };
    return {animator, logo, {}};
}

void AddLogos(Loader& loader) {
    GameObject& alone = AddNode(loader.Object(), "loader.logo");
    loader._logoVarnoltOnly = {alone.AddComponent<engine::CanvasGroup>(), AddMakerLogo(alone, 60)};
    GameObject& together = AddNode(loader.Object(), "loader.logos");
    loader._logoWithParnter = {together.AddComponent<engine::CanvasGroup>(), AddMakerLogo(together, 380),
                               AddPartnerLogo(together, -380)};
    together.SetActive(false);
}

// The frames of Boot/tip are the English tips, then the Korean, then the Japanese.
std::vector<engine::SpritePtr> Tips(int language) {
    std::vector<engine::SpritePtr> tips;
    for (int frame = language * kTipsPerLanguage; std::ssize(tips) < kTipsPerLanguage; ++frame)
        tips.push_back(SpriteAt(frame == 0 ? "Boot/tip" : engine::Format("Boot/tip_{}", frame)));
    return tips;
}

// Both lie below the place of the splash's logo, since they stay on while it shows.
void AddTipAndGauge(Loader& loader) {
    loader._loadingMessage = AddPicture(loader.Object(), "loader.tip", Centered({1000, 180}, {0, -440}), nullptr);
    loader._loadingMessage->Object().SetActive(false);
    loader._loadingMessageSprites = Tips(0);
    loader._loadingMessageSprites_kr = Tips(1);
    loader._loadingMessageSprites_jp = Tips(2);

    const auto pill = SpriteAt("UI/pill");
    loader._bar = AddPicture(loader.Object(), "loader.bar", Centered({760, 56}, {0, -620}), pill).Object();
    loader._loadingGauge =
        AddPicture(*loader._bar, "loader.gauge", Centered({740, 36}), pill, color::kPink).GetTransform();
    loader._loadingGauge->Place(anchor::kLeft, {10, 0}, {740, 36});
    loader._bar->SetActive(false);
}

}  // namespace

void BuildBoot() {
    GameObject& app = GameObject::Create("App");
    app.AddComponent<Varnolt::Core::AppStartUp>().makeParser = [] {
        return std::make_unique<Varnolt::Statics::Parser>();
    };
    app.AddComponent<Quillon::Data::User>();

    // The splash has the same backdrop, so its logo seems to join the loading screen.
    AddBackdrop();
    auto& loader = AddCanvas("loader", order::kLoader).AddComponent<Loader>();
    AddLogos(loader);
    AddTipAndGauge(loader);

    // With no ad to be had the loader outlasts the splash. The title need not show that, nor wait for it.
    auto& view = loader.Object().AddComponent<engine::CanvasGroup>();
    engine::SceneManager::SceneLoaded().Add(view, [&view](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.BuildIndex() > Loader::NextSceneIdx()) view.alpha = 0;
    });
}

}  // namespace scenes
