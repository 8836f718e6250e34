/*
 * Keeps a record of the links the game opens and passes on those of known kinds. FileUrl makes
 * addresses that OpenUrl accepts.
 */
#include "host/phone/recorded_intents.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace host {

void RecordedIntents::OpenUrl(const std::string& url) {
    // Recorded before the check, so refused links are in the list too.
    links.push_back(url);
    constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "file:///"};
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        engine::Log::Warning("Nothing here opens " + url);
    } else if (openInSystem) {
        openInSystem(url);
    }
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos;
        url += plain ? std::string(1, c) : engine::Format("%{:02X}", byte);
    }
    return url;
}

}  // namespace host
