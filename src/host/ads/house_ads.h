#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/platform/ad_mediation.h"
#include "engine/scene/component.h"

namespace host {

struct ServiceSwitches;

// Stands in for the ad mediation with the game's own cards. They earn nothing and lead nowhere, so there are no revenue
// or click events, and nothing leaves the machine. While the switches say that there is no fill, nothing is ready.
class HouseAds : public engine::AdMediation {
public:
    explicit HouseAds(std::shared_ptr<const ServiceSwitches> switches) : switches(std::move(switches)) {}

    void Initialize() override;
    // House cards need no account and know nothing about the player.
    void SetSdkKey(std::string_view) override {}
    void SetVerboseLogging(bool) override {}
    void SetHasUserConsent(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetDoNotSell(bool) override {}
    void OpenDebugger() override;

    void Load(FullScreen format, std::string_view adUnitId) override;
    bool IsReady(FullScreen format, std::string_view adUnitId) const override;
    void Show(FullScreen format, std::string_view adUnitId, std::string_view placement) override;

    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    // The card fills its strip, so no background shows.
    void SetBannerBackground(std::string_view, engine::Color) override {}
    void ShowBanner(std::string_view) override { SetBannerShown(true); }
    void HideBanner(std::string_view) override { SetBannerShown(false); }
    void DestroyBanner(std::string_view) override;

private:
    Events& EventsOf(FullScreen format) { return format == FullScreen::Rewarded ? rewarded : interstitial; }
    // Raises the outcome of a load, and says whether there was an ad.
    bool AnswerLoad(Events& events, const std::string& adUnitId) const;
    void OpenCard(FullScreen format, const AdInfo& ad);
    void LoadBanner(const std::string& adUnitId, double delay);
    void SetBannerShown(bool shown);

    std::shared_ptr<const ServiceSwitches> switches;
    std::set<FullScreen> loaded;
    std::optional<FullScreen> showing;
    engine::Ref<engine::Component> strip;  // the banner's canvas
};

}  // namespace host
