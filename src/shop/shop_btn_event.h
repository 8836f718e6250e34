#pragma once

#include "ads/ads_helper.h"

namespace Quillon::Shop {

class ShopBtnEvent : public engine::Component {
public:
    // Only takes the chance of an ad: the scene closes the panel, whatever the ad does.
    void OnClickBtn_Exit() {
        using Interstitial = Varnolt::Tidepost::Ads::AdsHelper::Interstitial;
        Interstitial::ShowWithProb_CustomTimes(Interstitial::EPlacement::shop_exit, "IS_P_EXIT_S", {});
    }
};

}  // namespace Quillon::Shop
