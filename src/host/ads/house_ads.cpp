/*
 * Answers the ad mediation's calls with cards drawn by the game. Load results and display events
 * are posted to the main thread, while a card's reward and closing are reported straight from its
 * callbacks. A full-screen ad moves from `loaded` to `showing` and is cleared when its card
 * closes. The banner is separate: a canvas held in `strip`, with its own loading and retries.
 * State is kept by format, not by ad unit.
 */
#include "host/ads/house_ads.h"

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/ui/canvas.h"
#include "host/ads/house_cards.h"
#include "host/phone/phone.h"

namespace host {
namespace {
using engine::AdMediation;

constexpr double kBannerRetrySeconds = 10;

// Lets a caller finish before its answer arrives. The actions posted here capture `this`, so the
// object must outlive them.
void NextFrame(engine::Action action) {
    engine::MainThread::Get().Post(std::move(action));
}

AdMediation::AdInfo HouseAd(std::string_view adUnitId, std::string_view placement = {}) {
    return {"House", std::string(adUnitId), std::string(placement), "house_card"};
}
}  // namespace

void HouseAds::Initialize() {
    NextFrame([this] { initialized.Raise(); });
}

void HouseAds::OpenDebugger() {
    engine::Log::Info("Ad mediation: the only network is the house cards");
}

bool HouseAds::AnswerLoad(Events& events, const std::string& adUnitId) const {
    // Read once, so the event raised and the value returned agree even if a listener changes the
    // switch.
    const bool filled = switches->adsFill;
    if (filled) {
        events.loaded.Raise(adUnitId, HouseAd(adUnitId));
    } else {
        events.loadFailed.Raise(adUnitId, {ErrorCode::NoFill, "There is no ad to be had"});
    }
    return filled;
}

void HouseAds::Load(FullScreen format, std::string_view adUnitId) {
    // The unit is copied because the caller's view may be gone when the action runs.
    NextFrame([this, format, unit = std::string(adUnitId)] {
        // The next ad of a format cannot be loaded while one is on screen.
        if (showing == format) return;
        // Marked before the event is raised, so a listener that calls Show at once finds the ad
        // ready.
        if (switches->adsFill) loaded.insert(format);
        AnswerLoad(EventsOf(format), unit);
    });
}

bool HouseAds::IsReady(FullScreen format, std::string_view /*adUnitId*/) const {
    // Turning the fill off hides a loaded ad without dropping it; turning it on again makes it
    // ready.
    return switches->adsFill && loaded.contains(format);
}

void HouseAds::Show(FullScreen format, std::string_view adUnitId, std::string_view placement) {
    const AdInfo ad = HouseAd(adUnitId, placement);
    // One card at a time, whatever the format: an interstitial asked for during a rewarded ad
    // fails with AlreadyShowing. A refused ad stays loaded.
    if (showing || !IsReady(format, adUnitId)) {
        const ErrorInfo error{showing ? ErrorCode::AlreadyShowing : ErrorCode::NotReady, "The ad cannot be shown now"};
        return NextFrame(
            [this, format, ad, error] { EventsOf(format).displayFailed.Raise(ad.adUnitIdentifier, error); });
    }
    // Each load pays for one showing.
    loaded.erase(format);
    showing = format;
    OpenCard(format, ad);
    NextFrame([this, format, ad] { EventsOf(format).displayed.Raise(ad.adUnitIdentifier, ad); });
}

void HouseAds::OpenCard(FullScreen format, const AdInfo& ad) {
    const auto closed = [this, format, ad] {
        // Cleared before the event, so a listener can show the next ad from within it.
        showing.reset();
        EventsOf(format).hidden.Raise(ad.adUnitIdentifier, ad);
    };
    // The card calls this when its countdown ends, thus before `closed`; skipping leaves it
    // uncalled.
    const auto earned = [this, ad] { rewarded.rewardReceived.Raise(ad.adUnitIdentifier, {"gift", 1}); };
    if (format == FullScreen::Rewarded) {
        Sheet::Open<RewardedCard>("ad", closed, earned);
    } else {
        Sheet::Open<InterstitialCard>("ad", closed);
    }
}

void HouseAds::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    // There is one strip, so a new banner replaces the old one even if its ad unit differs.
    DestroyBanner(adUnitId);
    strip = CreateBannerCard(position == BannerPosition::TopCenter).GetComponent<engine::Canvas>();
    // Stays hidden until ShowBanner is called.
    SetBannerShown(false);
    LoadBanner(std::string(adUnitId), 0);
}

// A banner keeps trying by itself.
void HouseAds::LoadBanner(const std::string& adUnitId, double delay) {
    if (!strip) return;
    strip->Invoke(
        [this, adUnitId] {
            // Asks again every ten seconds until an ad is had, then stops.
            if (!AnswerLoad(banner, adUnitId)) LoadBanner(adUnitId, kBannerRetrySeconds);
        },
        delay);
}

void HouseAds::SetBannerShown(bool shown) {
    if (strip) strip->Object().SetActive(shown);
}

void HouseAds::DestroyBanner(std::string_view /*adUnitId*/) {
    // The strip is the root canvas, so the whole card goes with it.
    if (strip) engine::DestroyImmediate(strip->Object());
}

}  // namespace host
