#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace host {

// Which phone the desktop plays, and where it keeps things.
struct Options {
    // With the data, cache and pictures all under one folder.
    static Options InFolder(const std::string& folder) {
        return {.data = folder, .cache = folder + "/cache", .pictures = folder + "/pictures"};
    }

    std::string data, cache, pictures;
    engine::Vector2Int screen{1242, 2208};
    std::string language = "en";  // as in "ko", "pt-BR" or "zh_TW"
    std::string region = "US";
    std::uint64_t seed = 1;
};

}  // namespace host
