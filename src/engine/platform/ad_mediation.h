#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/describe.h"
#include "engine/base/event.h"

namespace engine {

// The ad mediation, which finds an ad among its networks and shows it over the app. Its events come on the main thread,
// never inside the call that caused them.
class AdMediation {
public:
    enum class FullScreen { Interstitial, Rewarded };
    enum class BannerPosition { TopCenter, BottomCenter };
    enum class ErrorCode { AlreadyShowing = 508, NoFill = 509, NotReady = 510 };
    ENGINE_NESTED_ENUM(FullScreen, Interstitial, Rewarded)
    ENGINE_NESTED_ENUM(BannerPosition, TopCenter, BottomCenter)
    ENGINE_NESTED_ENUM(ErrorCode, AlreadyShowing, NoFill, NotReady)

    struct AdInfo {
        std::string networkName, adUnitIdentifier, placement, networkPlacement;
        double revenue = 0;  // in US dollars
    };
    struct ErrorInfo {
        ErrorCode code;
        std::string message;
    };
    struct Reward {
        std::string label;
        int amount = 0;
    };

    // Of one format. Each event names the ad unit first.
    struct Events {
        Event<std::string_view, const AdInfo&> loaded, displayed, clicked, hidden, revenuePaid;
        Event<std::string_view, const ErrorInfo&> loadFailed, displayFailed;
        Event<std::string_view, const Reward&> rewardReceived;
    };

    virtual ~AdMediation() = default;

    // The key is a secret: never log it.
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetIsAgeRestrictedUser(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    virtual void OpenDebugger() = 0;

    // A loaded ad is ready until it is shown.
    virtual void Load(FullScreen format, std::string_view adUnitId) = 0;
    virtual bool IsReady(FullScreen format, std::string_view adUnitId) const = 0;
    virtual void Show(FullScreen format, std::string_view adUnitId, std::string_view placement) = 0;

    // A banner loads as soon as it is created, and stays hidden until it is shown.
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(std::string_view adUnitId, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;

    Event<> initialized;
    Events interstitial, rewarded, banner;
};

}  // namespace engine
