#include "ads/remote_config.h"

#include "app/statics/data_base.h"
#include "core/text/collection_extensions.h"

namespace Varnolt::Tidepost::Common::StringExtension {

std::string GetRemoteConfigValue(std::string_view key) {
    const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : "";
}

int GetRemoteConfigInt(std::string_view key) {
    return Util::CollectionExtensions::IntValue(GetRemoteConfigValue(key), 0);
}

}  // namespace Varnolt::Tidepost::Common::StringExtension
