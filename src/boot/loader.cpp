/*
 * Run is the main path: it plays the logos, waits for the app, starts the next scene and fills the
 * gauge, and Finish then raises the completion event and destroys the object. The three loops
 * after the logos draw on one time budget through Spend, so time used in an early loop shortens
 * the later ones. The object is kept across the scene change because its coroutines go on in the
 * next scene. The scene index, the done flag and the event are static, so they can be used without
 * a Loader at hand.
 */
#include "boot/loader.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "ads/components/ad_test_ui.h"
#include "app/framework/app.h"
#include "app/framework/build_setting.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/events/event_system.h"

namespace Varnolt::Core {
namespace {
using BuildTools::BuildSetting;
using engine::NextFrame;
using engine::Time;

constexpr float kGaugeStartWidth = 15;
constexpr float kFinishingSpeed = 5;

struct LoaderStatics {
    int NextSceneIdx = 1;
    bool _isDone = false;
    std::shared_ptr<engine::Event<>> OnLoadComplete = std::make_shared<engine::Event<>>();
};

void ShowGroup(engine::CanvasGroup& group, bool shown) {
    group.Object().SetActive(shown);
    group.alpha = shown ? 1 : 0;
}

void ShowAtNativeSize(engine::Image& image, const engine::SpritePtr& sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
}
}  // namespace

int& Loader::NextSceneIdx() {
    return engine::Static<LoaderStatics>().NextSceneIdx;
}

bool Loader::IsDone() {
    return engine::Static<LoaderStatics>()._isDone;
}

std::shared_ptr<engine::Event<>>& Loader::OnLoadComplete() {
    return engine::Static<LoaderStatics>().OnLoadComplete;
}

void Loader::Start() {
    // This has to come before the scene load, which would otherwise destroy the object and stop
    // Run halfway.
    engine::DontDestroyOnLoad(Object());
    StartCoroutine(Run(ChooseLogos()));
}

void Loader::Update() {
    if (engine::Input::TouchCount() > 2 && BuildSetting::IS_DEV()) Ads::AdTestUI::Create();
}

Loader::Logos Loader::ChooseLogos() {
    const engine::SpritePtr partnerLogo = BuildSetting::PartnerLogo();
    // The two calls take opposite conditions, so exactly one of the groups is on show.
    ShowGroup(*_logoVarnoltOnly._canvasGroup, !partnerLogo);
    ShowGroup(*_logoWithParnter._canvasGroup, partnerLogo != nullptr);
    if (!partnerLogo) return {_logoVarnoltOnly._canvasGroup, {_logoVarnoltOnly._varnolt._animator}};

    const LogoInfo& partner = _logoWithParnter._partner;
    ShowAtNativeSize(*partner._mainLogo, partnerLogo);
    for (const auto& image : partner._subLogos) ShowAtNativeSize(*image, partnerLogo);
    return {_logoWithParnter._canvasGroup, {_logoWithParnter._varnolt._animator, partner._animator}};
}

// The logos are taken by value because the caller passes a temporary, which is gone once the
// coroutine is suspended.
engine::Routine Loader::Run(Logos logos) {
    // The full size must be read before the first Spend, which overwrites the gauge's size.
    endSize = _loadingGauge->SizeDelta();
    startSize = {kGaugeStartWidth, endSize.y};
    co_yield NextFrame{};
    co_yield PlayLogos(logos);

    _bar->SetActive(true);
    ShowTip();
    // This wait has no limit of its own but uses up the shared budget: a start that takes 4
    // seconds leaves 1 for the interstitial.
    while (!App::IsInitialized()) {
        Spend(1);
        co_yield NextFrame{};
    }

    // Started as a separate coroutine, so the gauge keeps moving while the scene changes.
    StartCoroutine(LoadNextScene());
    while (!Ads::AdManager::IsInterstitialReady() && budget > 0) {
        Spend(1);
        co_yield NextFrame{};
    }
    // What is left of the budget goes five times as fast, so 3 remaining seconds pass in 0.6.
    while (budget > 0) {
        Spend(kFinishingSpeed);
        co_yield NextFrame{};
    }
    _loadingGauge->SetSizeDelta(endSize);
    // Lets the full gauge be seen, and puts a frame between the start of LoadNextScene and the
    // destruction of the object that runs it.
    co_yield NextFrame{};
    Finish();
}

engine::Routine Loader::PlayLogos(Logos logos) {
    for (const auto& animator : logos.animators) animator->Play("Logo");
    co_yield engine::Seconds{1};
    for (float faded = 0; faded <= 1;) {
        faded += Time::DeltaTime();
        // The last step overshoots: a faded of 1.01 would give an alpha of -0.01 without the lower
        // bound.
        logos.group->alpha = std::max(1 - faded, 0.0F);
        co_yield NextFrame{};
    }
}

void Loader::ShowTip() {
    using enum engine::SystemLanguage;
    // Any language other than Japanese and Korean gets the general list. If the chosen list is
    // empty, the message is hidden.
    const auto& tips = App::Language() == Japanese ? _loadingMessageSprites_jp
                       : App::Language() == Korean ? _loadingMessageSprites_kr
                                                   : _loadingMessageSprites;
    const engine::SpritePtr tip =
        tips.empty() ? nullptr : tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
    _loadingMessage->Object().SetActive(tip != nullptr);
    if (tip) _loadingMessage->SetSprite(tip);
}

// No touch is handled between the two scenes.
engine::Routine Loader::LoadNextScene() {
    engine::EventSystem::SetEnabled(false);
    engine::SceneManager::LoadScene(NextSceneIdx());
    co_yield NextFrame{};
    engine::EventSystem::SetEnabled(true);
}

void Loader::Spend(float speed) {
    budget -= speed * Time::DeltaTime();
    // With 3 of 5 seconds left the gauge is at 0.4. The clamp matters when a long start has pushed
    // the budget below zero.
    const float filled = std::clamp(1 - budget / kBudgetSeconds, 0.0F, 1.0F);
    _loadingGauge->SetSizeDelta(startSize + filled * (endSize - startSize));
}

void Loader::Finish() {
    // The local copy keeps the event alive while it is raised, even if a handler replaces the
    // static pointer.
    if (const auto complete = OnLoadComplete()) {
        complete->Raise();
        complete->Clear();
    }
    OnLoadComplete() = nullptr;
    // Set after the handlers have run, so a handler that asks IsDone still gets false.
    engine::Static<LoaderStatics>()._isDone = true;
    engine::Destroy(Object());
}

}  // namespace Varnolt::Core
