#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnolt::Statics::ExtensionMethod {

// The text of that key in the framework's language. The key itself when there is no such row or column.
std::string Locale(std::string_view o);
// The same, with the parameters in place of {0}, {1} and so on.
std::string Locale(std::string_view o, const std::vector<std::string>& parameters);

}  // namespace Varnolt::Statics::ExtensionMethod
