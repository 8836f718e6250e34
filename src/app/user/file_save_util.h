#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/string_extensions.h"

namespace Varnolt::Core {

namespace ExtensionMethod {
using Util::StringExtensions::DecodeFromBase64;
using Util::StringExtensions::EncodeToBase64;
}  // namespace ExtensionMethod

// Whole files in the app's private folder. "Encoded" is Base64 of the UTF-16LE bytes. A file is replaced in one step.
class FileSaveUtil {
public:
    // Both give false, and say why in the log, when nothing was written.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData);
    static bool SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes, bool useEncodeFileName);

    // Empty for a missing file, and for one that cannot be read or decoded, which is set aside.
    static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);
    static std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName);

    // Moves a damaged file out of the way of the next save.
    static void SetAside(std::string_view fileName, bool useEncodeFileName);
};

}  // namespace Varnolt::Core
