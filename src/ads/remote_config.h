#pragma once

#include <string>
#include <string_view>

namespace Varnolt::Tidepost::Common::StringExtension {

// Empty when the table has no such row.
std::string GetRemoteConfigValue(std::string_view key);
// 0 when it is missing or no number of the kind.
int GetRemoteConfigInt(std::string_view key);
double GetRemoteConfigDouble(std::string_view key);

}  // namespace Varnolt::Tidepost::Common::StringExtension
