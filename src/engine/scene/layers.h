#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
// Objects on this layer are seen only by cameras that ask for it.
inline constexpr int kOffscreenLayer = 31;

constexpr std::uint32_t LayerMask(int layer) {
    return 1U << layer;
}

inline constexpr std::uint32_t kOnscreenLayers = ~LayerMask(kOffscreenLayer);

// -1 for a name that no layer has.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return kDefaultLayer;
    if (name == "UI") return kUiLayer;
    if (name == "Offscreen") return kOffscreenLayer;
    return -1;
}

}  // namespace engine
