/*
 * Tests the small parts around the ads: layout helpers that make room for a banner, the ids of a
 * second network, and the rating prompt. The layout and id tests need no running ad layer and do
 * without StartAds.
 */
#include "ads/components/amazon_setting.h"
#include "ads/components/banner_layout.h"
#include "ads/components/hooks.h"
#include "ads_fixture.h"
#include "support/records.h"

namespace {
using AdComponents = AdsTest;

TEST_F(AdComponents, TheLayoutHelpersMakeRoomForTheBannerOnce) {
    engine::Screen::SetResolution(1080, 1920, true);
    auto& top = Spawn<AdTopUI>();
    top.GetTransform().SetPosition({10, 500, 0});
    auto& panel = Spawn<BannerHeightPanel>();
    // Gives the new components two frames to start before they are called.
    RunFrames(2);
    top.SetAdTopUI();
    panel.SetAdTopUI();
    // One shift is expected, from 500 to 431.25, and SetDefault has to undo exactly that.
    EXPECT_FLOAT_EQ(top.GetTransform().Position().y, 500 - 68.75F);
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().y, -150);
    top.SetDefault();
    EXPECT_FLOAT_EQ(top.GetTransform().Position().y, 500);

    auto& area = Spawn<BannerAdCanvas>();
    area.bannerImage = Spawn<engine::Image>();
    area.DisableBanner();
    // Showing the area after it was disabled must both activate it again and size its image.
    area.ActveBanner();
    EXPECT_TRUE(area.Object().ActiveSelf());
    EXPECT_EQ(area.bannerImage->GetTransform().Size(), engine::Vector2(2160, 150));
}

TEST_F(AdComponents, TheSecondNetworksIdsFollowThePlatform) {
    const auto* setting = Varnolt::Ads::AmazonSetting::Instance();
    // Stops the test here if the record is not found, since the lines below dereference it.
    ASSERT_TRUE(setting);
    for (const bool android : {true, false}) {
        // The platform changes while `setting` stays the same object, so the ids have to be chosen
        // when they are asked for, not when it is loaded.
        phone.device->isAndroid = android;
        const std::string_view platform = android ? "_aosPlatformInfo" : "_iosPlatformInfo";
        SCOPED_TRACE(platform);
        const auto slot = [platform](std::string_view kind) {
            return records::Text("Varnolt/AmazonSetting", {platform, "SlotIds", kind});
        };
        EXPECT_EQ(setting->AppId(), records::Text("Varnolt/AmazonSetting", {platform, "Id"}));
        EXPECT_EQ(setting->BannerSlotId(), slot("Banner"));
        EXPECT_EQ(setting->InterstitialSlotId(), slot("Interstitial"));
        EXPECT_EQ(setting->RewardedVideoSlotId(), slot("RewardedVideo"));
    }
}

TEST_F(AdComponents, TheRatingPromptIsOnlyReported) {
    StartAds();
    Varnolt::Core::InappReview::Show();
    EXPECT_EQ(reports.Take(), Lines{"firebase.LogEvent event='prompt_ratings'"});
}

}  // namespace
