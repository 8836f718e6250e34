#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/statics.h"

namespace fuzz {

// A fresh app's process-wide state for one input: folders, and a progress store held in memory.
class FreshApp {
public:
    FreshApp();
    ~FreshApp();

private:
    engine::Statics statics;
};

// A folder of this run's own, made once and removed at exit.
const std::string& DataFolder();

// When MIRABOW_FUZZ_SEEDS names a folder, the harness writes its first inputs there and leaves.
void WriteSeedsIfAsked(void (*write)(const std::string& folder));
void WriteSeed(const std::string& folder, const std::string& name, std::string_view bytes);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
