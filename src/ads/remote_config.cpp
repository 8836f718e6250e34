/*
 * Reads configuration rows by key, as text or as numbers. Both numeric getters go through the text
 * getter, so a missing row reaches their parsers as an empty string.
 */
#include "ads/remote_config.h"

#include "app/statics/data_base.h"

namespace Varnolt::Tidepost::Common::StringExtension {

std::string GetRemoteConfigValue(std::string_view key) {
    const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : "";
}

int GetRemoteConfigInt(std::string_view key) {
    return Statics::RemoteConfig::InvariantIntValue(GetRemoteConfigValue(key));
}

double GetRemoteConfigDouble(std::string_view key) {
    return Statics::RemoteConfig::InvariantDoubleValue(GetRemoteConfigValue(key));
}

}  // namespace Varnolt::Tidepost::Common::StringExtension
