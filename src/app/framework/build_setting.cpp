/*
 * Loads the build's settings record at the first singleton call and serves later calls from the
 * kept copy. Ad ids are stored in pairs, from which the accessors pick by platform. The debug-log
 * flag and the service address go round singleton: the first only looks at a record already kept,
 * the second reads the file anew on each call.
 */
#include "app/framework/build_setting.h"

#include <optional>

#include "app/data/settings_record.h"
#include "engine/base/statics.h"
#include "engine/platform/device.h"

namespace Varnolt::BuildTools {
namespace {
struct Loaded {
    std::optional<BuildSettingFields> _instance;
};

// Returns a reference to one of its arguments, so both must outlive the result; the callers pass
// members of the kept record.
const std::string& ForPlatform(const std::string& android, const std::string& other) {
    return engine::Service<engine::Device>().isAndroid ? android : other;
}
}  // namespace

const BuildSettingFields& BuildSetting::singleton() {
    auto& instance = engine::Static<Loaded>()._instance;
    // A failed load yields a default record, which is kept as well, so the file is not tried again
    // here.
    if (!instance) instance = LoadSettingsRecord<BuildSettingFields>(kPath);
    return *instance;
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return ForPlatform(singleton()._interstitial_aos, singleton()._interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID() {
    return ForPlatform(singleton()._banner_aos, singleton()._banner_ios);
}

const std::string& BuildSetting::REWARDED_AD_ID() {
    return ForPlatform(singleton()._rewardedVideo_aos, singleton()._rewardedVideo_ios);
}

const std::string& BuildSetting::APPOPEN_AD_ID() {
    return ForPlatform(singleton()._appopen_ads_aos, singleton()._appopen_ads_ios);
}

std::shared_ptr<engine::Sprite> BuildSetting::PartnerLogo() {
    const std::string& path = singleton()._partnerLogo;
    // An empty path means no logo and gives null without a resource lookup.
    return path.empty() ? nullptr : engine::Resources::LoadSprite(path);
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    // Looks at the kept record directly, so asking for this flag never starts a load.
    const auto& instance = engine::Static<Loaded>()._instance;
    return instance && instance->_isOnDebugLogAtReleaseMode;
}

std::string BuildSetting::FIREBASE_URL() {
    // Read apart from the kept record: asking for the address does not count as its first use.
    return LoadSettingsRecord<BuildSettingFields>(kPath)._firebase_host + "/statics";
}

}  // namespace Varnolt::BuildTools
