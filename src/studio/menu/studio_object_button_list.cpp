/*
 * Refills the item menu for the chosen tab, going once through a fixed pool of cells and setting
 * each one's picture, visibility and lock. Some tabs first slide the panel and resize the list.
 * The tab row separately lights one image and offers an interstitial on taps.
 */
#include "studio/menu/studio_object_button_list.h"

#include "studio/menu/studio_ui_show.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;

void StudioObjectButtonList::SlideAndList(const Transform& target, StudioObjectType type) {
    SlideMenuTo(*scrollStudioObjectButtonList, target);
    rectTrans->SetSize(target.Size());
    SetListType(type);
}

void StudioObjectButtonList::SetListType(StudioObjectType type) {
    nowType = type;
    const auto* locks = Data::StudioAdsDataParse::DataInstance();
    // Without the table there are no rows, so every item shown is unlocked.
    const auto rows = locks ? locks->GetAdsData(type) : std::vector<Data::StudioAdsData>();
    for (int index = 0; index < std::ssize(buttonPools); ++index) {
        const bool hasSprite = StudioSpriteContainer::Instance()->GetSprite(type, index) != nullptr;
        const auto found = std::ranges::find(rows, index, &Data::StudioAdsData::Index);
        // This points into `rows`, which must therefore outlive the loop and stay unchanged.
        const Data::StudioAdsData* row = hasSprite && found != rows.end() ? &*found : nullptr;
        const bool withdrawn = row && row->IsShop && row->IsAds;

        StudioObjectButton& button = *buttonPools[index];
        // An item without a sprite hides its cell, except the gallery items at 0.
        button.Object().SetActive(hasSprite ? !withdrawn : StudioObjectButton::IsGalleryItem(type, index));
        if (!button.Object().ActiveSelf()) continue;
        button.SetIndex(type, index);
        // Cells are reused, so the last tab's lock is cleared first. A row with IsShop set adds
        // none.
        button.StudioAdsButton().Unlock();
        if (row && !row->IsShop) button.StudioAdsButton().SetIndex(row);
    }
    studiObjectScroll->SetVerticalNormalizedPosition(1);
}

void CategoryList::Start() {
    SetType(0);
    for (const auto& button : selectedButton) button->onClick.Add(this, &CategoryList::OnClickBtn);
}

void CategoryList::SetType(int index) {
    for (int i = 0; i < std::ssize(selectedImage); ++i) selectedImage[i]->Object().SetActive(i == index);
}

void CategoryList::OnClickBtn() {
    // No continuation is passed, since the tab change does not wait for the ad.
    AdsHelper::Interstitial::ShowWithProb_CustomTimes(AdsHelper::Interstitial::EPlacement::lobby_category_change,
                                                      "IS_P_LCC", nullptr);
}

}  // namespace GameStudio
