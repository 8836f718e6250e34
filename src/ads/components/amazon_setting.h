/*
 * Supplies ad ids for the platform the game runs on, from a settings record that Instance loads on
 * first use. Each accessor goes through CurPlatform, so the platform is chosen in one place.
 */
#pragma once

#include <optional>
#include <string>

#include "app/data/settings_record.h"
#include "engine/platform/device.h"

namespace Varnolt::Ads {

// The app's ids with a second ad network.
struct AmazonSetting {
    struct SlotIds {
        std::string Banner, Interstitial, RewardedVideo;
        ENGINE_RECORD(SlotIds, (), (Banner, Interstitial, RewardedVideo))
    };
    struct PlatformInfo {
        std::string Id;
        // The type is qualified because the member has the same name.
        AmazonSetting::SlotIds SlotIds;
        ENGINE_RECORD(PlatformInfo, (), (Id, SlotIds))
    };

    // Null in a build without the record.
    static const AmazonSetting* Instance();

    const PlatformInfo& CurPlatform() const {
        // Whatever is not Android gets the iOS ids.
        return engine::Service<engine::Device>().isAndroid ? _aosPlatformInfo : _iosPlatformInfo;
    }
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

    PlatformInfo _aosPlatformInfo, _iosPlatformInfo;
    ENGINE_RECORD(AmazonSetting, (), (_aosPlatformInfo, _iosPlatformInfo))
};

inline const AmazonSetting* AmazonSetting::Instance() {
    auto& _instance = engine::Static<std::optional<AmazonSetting>>();
    // Only a found record is kept; after a miss the next call searches again. The returned pointer
    // refers to the static copy, so callers don't own it.
    if (!_instance) _instance = FindSettingsRecord<AmazonSetting>("Varnolt/AmazonSetting");
    return _instance ? &*_instance : nullptr;
}

}  // namespace Varnolt::Ads
