#pragma once

#include <string_view>

#include "engine/platform/device.h"
#include "host/options.h"

namespace host {

// Of a code such as "ko", "pt-BR" or "zh_Hant", in any case.
engine::SystemLanguage LanguageOfCode(std::string_view code);

engine::Device DescribeDevice(const Options& options);

}  // namespace host
