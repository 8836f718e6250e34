/*
 * Plays through the built-in ad cards as a player would, by tapping, waiting and going back in the
 * running game. Requests go in through AdsHelper or AdManager, and the tests look at the controls
 * on screen and at the answers given to the callbacks. FillAds decides whether there is an ad to
 * show, and Away lets the time between ads pass.
 */
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "ads/ads_helper.h"
#include "ads/components/ad_test_ui.h"
#include "boot/loader.h"
#include "engine/render/read_back.h"
#include "support/build_settings.h"
#include "support/journey.h"

namespace {
using Varnolt::Ads::AdManager;
using Varnolt::Tidepost::Ads::AdsHelper;
using Varnolt::Tidepost::Ads::EBannerPosition;

class HouseAds : public Journey {
protected:
    void Boot() {
        player.Until([] { return Varnolt::Core::Loader::IsDone(); }, "the loader to finish");
    }

    // Asks for a rewarded video, does something, and gives the answer.
    bool Rewarded(const engine::Action& meanwhile) {
        // Empty until the callback runs, which keeps "no answer yet" apart from a refused reward.
        // The callback writes to this local by reference, so the wait below has to come before the
        // return.
        std::optional<bool> answer;
        AdsHelper::RewardedVideo::Show("lobby_item", "", [&answer](bool earned) { answer = earned; });
        meanwhile();
        player.Until([&answer] { return answer.has_value(); }, "the answer");
        // The card must already be gone when the answer arrives.
        EXPECT_FALSE(IsShown("ad"));
        return *answer;
    }

    static void ExpectReadableText(std::string_view card) {
        for (auto* text : drive::Find(card)->GetComponentsInChildren<engine::Text>()) {
            EXPECT_FALSE(text->GetText().empty() || text->Overflows() || text->HasMissingGlyph())
                << text->Object().Name() << ": " << text->GetText();
        }
    }
};

TEST_F(HouseAds, TheRewardComesOnlyAfterTheCountdown) {
    Boot();
    EXPECT_TRUE(Rewarded([this] {
        // A tap beside the controls must not end the ad: the countdown still runs at 4.5 seconds
        // and the reward is still earned.
        player.Tap(engine::Vector2(20, 20));
        player.Wait(4.5);
        EXPECT_EQ(Await<engine::Text>("ad.countdown").GetText(), "1");
        EXPECT_FALSE(IsShown("ad.close"));
        player.Tap("ad.close");
    }));
    // Skipping or going back before the countdown ends forfeits the reward, whereas going back
    // after six seconds keeps it.
    EXPECT_FALSE(Rewarded([this] { player.Tap("ad.skip"); }));
    EXPECT_FALSE(Rewarded([this] { player.Back(); }));
    EXPECT_TRUE(Rewarded([this] {
        player.Wait(6);
        player.Back();
    }));
    player.FillAds(false);
    // Without fill the answer is false and comes with no action by the player.
    EXPECT_FALSE(Rewarded([] {}));
}

TEST_F(HouseAds, TheShippedGateKeepsInterstitialsThreeMinutesApart) {
    Boot();
    int done = 0;
    // Asks once and tells whether an ad is up straight away. The callback counts refused requests
    // too.
    const auto ask = [&] {
        AdsHelper::Interstitial::Show(AdsHelper::Interstitial::EPlacement::save_custom, [&done] { ++done; });
        return IsShown("ad.close");
    };
    EXPECT_FALSE(ask());
    player.Away(177);
    ASSERT_TRUE(ask());
    player.Tap("ad.close");
    player.Step();
    // Refused at 179 seconds after the closing and shown at 181, so the refusal in between does
    // not start the wait again.
    player.Away(179);
    EXPECT_FALSE(ask());
    player.Away(2);
    ASSERT_TRUE(ask());
    player.Back();
    player.Step();
    // Two refusals and two closed ads, each answered once.
    EXPECT_EQ(done, 4);
}

TEST_F(HouseAds, TheBannerComesOnceThereIsFillAndStaysOutOfReadBacks) {
    player.FillAds(false);
    Boot();
    AdsHelper::Banner::Load(EBannerPosition::Top);
    AdsHelper::Banner::Show();
    player.Wait(1);
    EXPECT_FALSE(IsShown("ad.banner"));

    // Load and Show are not called again: the earlier request is kept and met once fill arrives.
    player.FillAds(true);
    const engine::Rect strip = player.Until("ad.banner").GetTransform().WorldBounds();
    // A strip across the full width of 1242, 194 high; y grows upwards, so it spans 2014 to 2208
    // at the top edge.
    EXPECT_EQ(strip, engine::Rect::FromCorners({0, 2208 - 194}, {1242, 2208}));
    // Taken while the banner is up, then compared with the screen after hiding it; equal images
    // mean that the banner is not part of what is read back.
    const auto withBanner = EncodePng(engine::ReadScreen());
    AdsHelper::Banner::Hide();
    EXPECT_FALSE(IsShown("ad.banner"));
    EXPECT_TRUE(withBanner == EncodePng(engine::ReadScreen()));
}

TEST_F(HouseAds, TheCardsReadWellInEveryLanguage) {
    for (const char* language : {"en", "ko", "ja", "zh-Hans", "zh-Hant", "pt", "es", "ru", "vi", "id"}) {
        SCOPED_TRACE(language);
        UseHandset({.language = language});
        player.Wait(0.5);
        AdsHelper::Banner::Load(EBannerPosition::Top);
        AdsHelper::Banner::Show();
        AdManager::ShowInterstitial(nullptr, "", false, 0);
        player.Until("ad.close");
        ExpectReadableText("ad.banner");
        ExpectReadableText("ad");
        player.Tap("ad.close");
        player.Step();
        Rewarded([this] {
            // The card is read at its start and again once the close control is up, since its
            // texts change with the countdown.
            ExpectReadableText("ad");
            player.Until("ad.close");
            ExpectReadableText("ad");
            player.Back();
        });
    }
}

TEST_F(HouseAds, EveryControlOfTheTestPanelWorks) {
    MakeDevelopmentBuild();
    // Holding three fingers opens the panel before the game has booted; the count after Boot makes
    // sure that booting adds no second one.
    app->Feed(engine::input::Fingers{3});
    auto& log = Await<engine::Text>("adtest.log");
    app->Feed(engine::input::Fingers{0});
    Boot();
    EXPECT_EQ(drive::FindAll("AdTestUI").size(), 1U);

    player.Tap("adtest.show_banner");
    player.Until("ad.banner");
    player.Tap("adtest.hide_banner");
    EXPECT_FALSE(IsShown("ad.banner"));
    player.Tap("adtest.show_banner");
    player.Until("ad.banner");
    // Drops the lines of the banner steps, so the text compared below starts with the first
    // interstitial.
    player.Tap("adtest.clear");
    for (const char* control : {"adtest.interstitial", "ad.close", "adtest.rewarded", "ad.close"}) player.Tap(control);
    player.Wait(1);
    player.FillAds(false);
    player.Tap("adtest.interstitial");
    AdManager::SetEnable(false);
    player.Tap("adtest.rewarded");
    // Each entry starts with a line break, hence the one that opens the literal. The requests
    // without fill or with ads disabled log a reason in place of an onComplete line.
    EXPECT_EQ(log.GetText(), R"(
AdManager.ShowInterstitial
AdManager.ShowInterstitial.onComplete : True
AdManager.ShowRewardedVideo
AdManager.ShowRewardedVideo.onComplete : REWARED
AdManager.ShowInterstitial
Interstitial is not ready
AdManager.ShowRewardedVideo
AdManager is disabled)");

    player.Tap("adtest.close");
    EXPECT_FALSE(IsShown("AdTestUI"));
    Varnolt::Ads::AdTestUI::Create();
    EXPECT_TRUE(IsShown("AdTestUI"));
}

}  // namespace
