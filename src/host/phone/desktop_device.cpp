/*
 * Describes the desktop as a device, from the chosen options and what uname and the processor
 * count tell. Language codes come in several spellings, so they are brought to one form by
 * Normalised before they are matched or cut.
 */
#include "host/phone/desktop_device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <thread>

#include "engine/base/format.h"

namespace host {
namespace {

using enum engine::SystemLanguage;

// The first entry that a code begins with, whole subtags only, decides.
constexpr std::pair<std::string_view, engine::SystemLanguage> kLanguages[] = {
    {"ar", Arabic},
    {"de", German},
    {"en", English},
    {"es", Spanish},
    {"fr", French},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"pt", Portuguese},
    {"ru", Russian},
    {"th", Thai},
    {"tr", Turkish},
    {"vi", Vietnamese},
    {"zh_hant", ChineseTraditional},
    {"zh_hk", ChineseTraditional},
    {"zh_mo", ChineseTraditional},
    {"zh_tw", ChineseTraditional},
    {"zh", ChineseSimplified},
};

// Gives lower case with underscores, and one more underscore at the end: "zh-TW" becomes "zh_tw_".
// The closing underscore keeps matches to whole subtags, so "kok_" does not begin with "ko_". A
// dot counts as a separator, so that "ko.UTF-8" still begins with "ko_".
std::string Normalised(std::string_view code) {
    std::string result;
    for (const unsigned char c : code) result += c == '-' || c == '.' ? '_' : static_cast<char>(std::tolower(c));
    return result + '_';
}

}  // namespace

engine::SystemLanguage LanguageOfCode(std::string_view code) {
    const std::string subtags = Normalised(code);
    for (const auto& [prefix, language] : kLanguages) {
        // The longer Chinese entries must stay ahead of plain "zh". "zh-Hant-TW" stops at
        // "zh_hant", while "zh-SG" falls through to "zh".
        if (subtags.starts_with(Normalised(prefix))) return language;
    }
    return Unknown;
}

engine::Device DescribeDevice(const Options& options) {
    // Zeroed, so the names are empty texts if uname fails.
    utsname system{};
    uname(&system);
    const std::string subtags = Normalised(options.language);

    engine::Device device;
    device.name = system.nodename;
    device.model = engine::Format("Desktop ({})", system.machine);
    device.operatingSystem = engine::Format("{} {}", system.sysname, system.release);
    device.language = LanguageOfCode(options.language);
    device.region = options.region;
    // The first subtag with its underscore, then the region: "pt-BR" with the region "PT" gives
    // "pt_PT". The region option thus wins over the one inside the language code.
    device.locale = subtags.substr(0, subtags.find('_') + 1) + options.region;
    device.storageRoot = options.pictures;
    // The standard library may answer 0 when it cannot tell.
    device.processorCount = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    return device;
}

}  // namespace host
