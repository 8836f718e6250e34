/*
 * Leads a tap on a locked item through a question and a rewarded video to the grant of that item,
 * by way of OnClick, ShowAds and ShowAdsCallback.
 */
#include "dressup/custom/ads_part_button.h"

#include "app/popups/ask.h"
#include "dressup/items/inventory.h"

using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;

void AdsPartButton::SetIndex(const Data::PartAdsData& partAdsData) {
    nowAdsData = partAdsData;
    CheckHasItem();
}

void AdsPartButton::CheckHasItem() {
    dimObject->SetActive(nowAdsData.IsAds && !UserInventoryData::Instance().IsHasItem(nowAdsData.Index));
}

void AdsPartButton::OnClick() {
    AskYesOrNo(this, "popup_ad_reward_item_title", "popup_ad_reward_item_contents",
               [this, grant = Grant()](CallbackResult answer) { ShowAds(answer, grant); });
}

void AdsPartButton::ShowAds(CallbackResult callbackResult, const Action& grant) {
    if (callbackResult != CallbackResult::SUCCESS) return;
    const std::string placement = EnumName(Placement());
    AdsHelper::RewardedVideo::Show(placement, placement, [self = Ref(this), grant](bool earned) {
        if (!earned) return;
        // The video was watched to its reward, so the item is given even without a cell; no lock
        // is left to refresh.
        if (!self) return grant();
        self->ShowAdsCallback(CallbackResult::SUCCESS, grant);
    });
}

void AdsPartButton::ShowAdsCallback(CallbackResult callbackResult, const Action& grant) {
    if (callbackResult == CallbackResult::FAIL) return;
    grant();
    // Follows the grant, because it asks the inventory whether the item is owned.
    CheckHasItem();
}

AdsHelper::RewardedVideo::EPlacement AdsPartButton::Placement() const {
    return AdsHelper::RewardedVideo::EPlacement::custom_item;
}

Action AdsPartButton::Grant() const {
    return [code = nowAdsData.Index] { UserInventoryData::Instance().GetItem(code, 1); };
}
