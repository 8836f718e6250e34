#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/describe.h"
#include "engine/scene/component.h"

namespace Varnolt::Tidepost::Ads {

enum class EBannerPosition { Top, Bottom };

// How screens ask for ads. Any done callback may be empty. It may run inside the call, or after its screen is gone:
// wrap it in engine::WhileAlive.
class AdsHelper {
public:
    enum class ELogClassName { Interstitial, RewardedVideo };
    ENGINE_NESTED_ENUM(ELogClassName, Interstitial, RewardedVideo)

    class Banner {
    public:
        // Only the first call of a run counts.
        static void Load(EBannerPosition bannerPosition);
        static void Show();
        static void Hide();

        static bool IsLoaded();
        static bool IsVisibled();
        static EBannerPosition BannerPositionEnum();
    };

    class Interstitial {
    public:
        enum class EPlacement {
            Unknown,
            lobby,
            save_custom,
            lobby_category_change,
            custom_nosave,
            shop_exit,
            custom_category_change,
            custom_delete,
            Item_select
        };
        ENGINE_NESTED_ENUM(EPlacement, Unknown, lobby, save_custom, lobby_category_change, custom_nosave, shop_exit,
                           custom_category_change, custom_delete, Item_select)

        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

        // The callback runs once within 30 seconds, ad or no ad. A newer request answers it at once, as no ad.
        static void Show(EPlacement placement, engine::Action doneCallback);
        // With the chance that the remote configuration has under that key.
        static void ShowWithProb(EPlacement placement, const std::string& probKey, engine::Action doneCallback);
        // The same, once the player has saved enough dolls.
        static void ShowWithProb_CustomTimes(EPlacement placement, const std::string& probKey,
                                             engine::Action doneCallback);

        static bool IsAdReady();
        static bool HasNoAds();
        static void SetHasNoAds(bool value);
        // Counts in development builds only.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool value);
        static bool& Paused();

    private:
        static void _ShowInterstitial(const std::string& placement, engine::Action doneCallback);
    };

    class RewardedVideo {
    public:
        enum class EPlacement { Unknown, custom_item, lobby_item };
        ENGINE_NESTED_ENUM(EPlacement, Unknown, custom_item, lobby_item)

        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        // Waits up to five seconds for a video, and answers whether the reward was earned.
        static void Show(std::string placement, std::string extInfo, std::function<void(bool)> doneCallback);

        static bool IsAdReady();
        // In development builds only: the reward comes without an ad.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool value);
    };

    // Asks for an interstitial when the player comes back after a long absence.
    class InterstitialAppFocus {
    public:
        static constexpr double DEFAULT_LS = 300;

        class Dummy : public engine::Component {
        protected:
            void OnApplicationPause(bool paused) override { paused ? DisableFocus() : EnableFocus(); }
        };

        // Installs the watcher, once.
        static void Init();

    private:
        static void DisableFocus();
        static void EnableFocus();
    };

    // In development builds only.
    static void PrintLog(ELogClassName className, std::string_view funcName, std::string_view log);
};

}  // namespace Varnolt::Tidepost::Ads
