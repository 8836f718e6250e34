#pragma once

#include <memory>
#include <string>

#include "engine/base/describe.h"

namespace engine {
class Sprite;
}

namespace Varnolt::BuildTools {

// The stored form of assets/records/Varnolt/BuildSetting.json.
struct BuildSettingFields {
    bool _dev = false;
    std::string _code;
    std::string _adjust, _adjust_secret;
    std::string _apple_store_id;
    std::string _slack;
    std::string _interstitial_aos, _banner_aos, _rewardedVideo_aos, _appopen_ads_aos;
    std::string _appopen_ads_ios, _interstitial_ios, _banner_ios, _rewardedVideo_ios;
    std::string _partnerLogo;  // a sprite's resource path, or empty
    bool _isOnDebugLogAtReleaseMode = false;

    // Secrets: never log them.
    std::string _applovin_sdk_key, _slack_token;
    // Addresses without a closing slash.
    std::string _firebase_host, _slack_api;

    ENGINE_RECORD(BuildSettingFields, (),
                  (_dev, _code, _adjust, _adjust_secret, _apple_store_id, _slack, _interstitial_aos, _banner_aos,
                   _rewardedVideo_aos, _appopen_ads_aos, _appopen_ads_ios, _interstitial_ios, _banner_ios,
                   _rewardedVideo_ios, _partnerLogo, _isOnDebugLogAtReleaseMode, _applovin_sdk_key, _slack_token,
                   _firebase_host, _slack_api))
};

// What differs from one build of the app to the next. A build without the record logs an error and runs as a release
// build with every service switched off.
class BuildSetting {
public:
    static constexpr const char* kPath = "Varnolt/BuildSetting";

    static const BuildSettingFields& singleton();

    static bool IS_DEV() { return singleton()._dev; }
    static const std::string& CODE() { return singleton()._code; }
    static const std::string& ADJUST_KEY() { return singleton()._adjust; }
    static const std::string& ADJUST_SECRET() { return singleton()._adjust_secret; }
    static const std::string& APPLE_STORE_ID() { return singleton()._apple_store_id; }
    static const std::string& APPLOVIN_SDK_KEY() { return singleton()._applovin_sdk_key; }

    // The error reporter's channel (empty switches it off), its bot token and where its calls go.
    static const std::string& SLACK() { return singleton()._slack; }
    static const std::string& SLACK_TOKEN() { return singleton()._slack_token; }
    static const std::string& SLACK_API() { return singleton()._slack_api; }

    // For the platform that the app runs on. An empty id switches that kind of ad off.
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& REWARDED_AD_ID();
    static const std::string& APPOPEN_AD_ID();

    static std::shared_ptr<engine::Sprite> PartnerLogo();
    // False until another accessor has loaded the record.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    static std::string FIREBASE_URL();
};

}  // namespace Varnolt::BuildTools
