/*
 * Drives the ad manager from a panel's buttons and appends each call and its outcome to one text
 * field. A static reference holds the open panel: Create fills it and OnClose empties it. The
 * interstitial and rewarded handlers stop with a log line when ads are disabled or no ad is ready.
 */
#include "ads/components/ad_test_ui.h"

#include "ads/ad_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/scene/catalog.h"

namespace Varnolt::Ads {
namespace {
using engine::Format;

constexpr float kWaitSeconds = 5;

engine::Ref<AdTestUI>& _it() {
    return engine::Static<engine::Ref<AdTestUI>>();
}
}  // namespace

void AdTestUI::Create() {
    if (_it()) return;
    // Without the template no panel opens, and the slot stays empty for a later try.
    if (const auto* view = engine::Resources::LoadTemplate(kTemplatePath))
        _it() = engine::Instantiate(*view).GetComponent<AdTestUI>();
}

void AdTestUI::AppendLog(std::string_view text) {
    _log->SetText(Format("{}\n{}", _log->GetText(), text));
}

bool AdTestUI::Announce(std::string_view operation) {
    AppendLog(operation);
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    return AdManager::Enable();
}

void AdTestUI::OnShowBanner() {
    Announce("AdManager.ShowBanner");
    // Unlike the full-screen ads, the banner is requested whatever Announce returned.
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    if (!Announce("AdManager.ShowInterstitial")) return;
    if (!AdManager::IsInterstitialReady()) return AppendLog("Interstitial is not ready");
    const auto onComplete = [this](bool shown) {
        AppendLog(Format("AdManager.ShowInterstitial.onComplete : {0}", shown ? "True" : "False"));
    };
    // The answer may come after the panel is closed, and the lambda holds a bare this, hence
    // WhileAlive.
    AdManager::ShowInterstitial(engine::WhileAlive(this, onComplete), "", true, kWaitSeconds);
}

void AdTestUI::OnShowRewardVideo() {
    if (!Announce("AdManager.ShowRewardedVideo")) return;
    if (!AdManager::IsRewardedAdReady()) return AppendLog("RewardedVideo is not ready");
    const auto onComplete = [this](AdManager::Code result) {
        AppendLog(Format("AdManager.ShowRewardedVideo.onComplete : {0}", engine::EnumName(result)));
    };
    AdManager::ShowRewardedVideo(engine::WhileAlive(this, onComplete), "", true, kWaitSeconds);
}

void AdTestUI::OnClose() {
    // Emptied before the object is destroyed, so that Create can open a new panel.
    _it() = nullptr;
    engine::Destroy(Object());
}

}  // namespace Varnolt::Ads
