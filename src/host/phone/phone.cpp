#include "host/phone/phone.h"

#include <filesystem>

#include "host/ads/house_ads.h"
#include "host/phone/curl_web.h"
#include "host/phone/desktop_device.h"
#include "host/reporting/reporting_stand_ins.h"

namespace host {

Phone::Phone(Options chosen)
    : options(std::move(chosen)), device(std::make_shared<engine::Device>(DescribeDevice(options))) {}

void Phone::Equip(engine::EngineConfig& config) const {
    config.app.assetsPath = AssetsFolder();
    config.app.dataPath = options.data;
    config.app.cachePath = options.cache;
    config.app.screenSize = options.screen;
    config.seed = options.seed;

    engine::Services& services = config.services;
    services.Provide<engine::Device>(device);
    services.Provide<engine::Permissions>(permissions);
    services.Provide<engine::Intents>(intents);
    services.Provide<engine::Gallery>(gallery);
    services.Provide<engine::Sharing>(sharing);
    services.Provide<engine::Web>(std::make_shared<CurlWeb>());
    services.Provide<engine::AdMediation>(std::make_shared<HouseAds>(switches));
    // Needs the data path, so it must come after the path is set above.
    ProvideReportingStandIns(config.services, config.app.dataPath);
}

std::string AssetsFolder() {
    // Found from the program itself and not from the working folder: /opt/game/bin/play leads to
    // /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace host
