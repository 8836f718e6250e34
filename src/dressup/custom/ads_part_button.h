#pragma once

#include "ads/ads_helper.h"
#include "app/popups/callback_result.h"
#include "dressup/items/lock_tables.h"
#include "engine/scene/component.h"

// The lock over an item's cell, which offers a rewarded video. The cell may show another item, or be gone, by the time
// the video ends, so the grant of the tapped item is passed along from step to step.
class AdsPartButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> dimObject;  // covers the cell and takes its taps

    void SetIndex(const Data::PartAdsData& partAdsData);
    void dimObject_Active() { dimObject->SetActive(true); }
    void dimObject_Disable() { dimObject->SetActive(false); }
    void OnClick();

    // Shows the lock exactly while the item now in the cell is ad-locked and not owned.
    virtual void CheckHasItem();
    void ShowAds(CallbackResult callbackResult, const engine::Action& grant);
    void ShowAdsCallback(CallbackResult callbackResult, const engine::Action& grant);

protected:
    virtual Varnolt::Tidepost::Ads::AdsHelper::RewardedVideo::EPlacement Placement() const;
    // What gives the player the item now in the cell. It must not depend on this component.
    virtual engine::Action Grant() const;

private:
    Data::PartAdsData nowAdsData;
};
