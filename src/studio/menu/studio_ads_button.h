#pragma once

#include "dressup/custom/ads_part_button.h"
#include "dressup/items/inventory.h"

// The lock over a studio item's cell.
class StudioAdsButton : public AdsPartButton {
public:
    // Without a row it does nothing.
    void SetIndex(const Data::StudioAdsData* row) {
        if (!row) return;
        studioAdsData = *row;
        CheckHasItem();
    }
    // For an item that is free to use.
    void Unlock() {
        studioAdsData.reset();
        CheckHasItem();
    }

    void CheckHasItem() override {
        dimObject->SetActive(studioAdsData && !UserStudioInventory::Instance().IsHasItem(
                                                  studioAdsData->StudioObjectType, studioAdsData->Index));
    }

protected:
    using EPlacement = Varnolt::Tidepost::Ads::AdsHelper::RewardedVideo::EPlacement;

    EPlacement Placement() const override { return EPlacement::lobby_item; }
    engine::Action Grant() const override {
        return [row = studioAdsData] {
            if (row) UserStudioInventory::Instance().GetItem(row->StudioObjectType, row->Index, 1);
        };
    }

private:
    std::optional<Data::StudioAdsData> studioAdsData;
};
