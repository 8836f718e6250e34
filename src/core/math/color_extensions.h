#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "core/text/text_colors.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

// Arithmetic on float and byte colours. A computed byte channel is cut toward zero. With `isRGBA` alpha takes part
// like the other channels.
namespace Varnolt::Util::ColorExtensions {

template <class C>
concept AnyColor = std::same_as<C, engine::Color> || std::same_as<C, engine::Color32>;

template <AnyColor C>
using Channel = decltype(C::r);

namespace detail {

template <AnyColor C>
inline constexpr Channel<C> kFull = std::same_as<C, engine::Color> ? 1 : 255;

// Applies `mix` channel by channel; alpha is `plainAlpha` unless it takes part.
template <AnyColor C, class Mix, class... Colors>
C PerChannel(bool isRGBA, Channel<C> plainAlpha, Mix mix, Colors... colors) {
    const auto channel = [&](auto... values) { return static_cast<Channel<C>>(mix(values...)); };
    return {channel(colors.r...), channel(colors.g...), channel(colors.b...),
            isRGBA ? channel(colors.a...) : plainAlpha};
}

struct Luminosity {
    float r, g, b;

    template <AnyColor C>
    Channel<C> operator()(C c) const {
        return static_cast<Channel<C>>(r * c.r + g * c.g + b * c.b);
    }
};

}  // namespace detail

template <AnyColor C>
C Complementary(C c) {
    return detail::PerChannel<C>(
        false, c.a, [](auto value) { return detail::kFull<C> - value; }, c);
}

// Without `isRGBA`, the results of the interpolations, Max and Min are opaque.
inline engine::Color LerpUnclamped(engine::Color c1, engine::Color c2, float t, bool isRGBA) {
    const engine::Color mixed = engine::LerpUnclamped(c1, c2, t);
    return isRGBA ? mixed : mixed.WithAlpha(1);
}

template <AnyColor C>
C Lerp(C c1, C c2, float t, bool isRGBA) {
    const auto mix = [t](float from, float to) { return engine::Lerp(from, to, t); };
    return detail::PerChannel<C>(isRGBA, detail::kFull<C>, mix, c1, c2);
}

template <AnyColor C>
C Max(C a, C b, bool isRGBA) {
    return detail::PerChannel<C>(isRGBA, detail::kFull<C>, std::ranges::max, a, b);
}

template <AnyColor C>
C Min(C a, C b, bool isRGBA) {
    return detail::PerChannel<C>(isRGBA, detail::kFull<C>, std::ranges::min, a, b);
}

// The lower bound is tested first. Without `isRGBA` alpha stays as it is.
template <AnyColor C>
C Clamp(C c, C min, C max, bool isRGBA) {
    const auto clamp = [](auto value, auto low, auto high) { return value < low ? low : std::min(value, high); };
    return detail::PerChannel<C>(isRGBA, c.a, clamp, c, min, max);
}

inline engine::Color Clamp01(engine::Color c, bool isRGBA) {
    return Clamp(c, engine::Color::Clear(), engine::Color::White(), isRGBA);
}

template <AnyColor C>
Channel<C> MaxChannel(C c, bool isRGBA) {
    return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
Channel<C> MinChannel(C c, bool isRGBA) {
    return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
Channel<C> GetLightness(C c) {
    return static_cast<Channel<C>>((MaxChannel(c, false) + MinChannel(c, false)) / 2);
}

template <AnyColor C>
Channel<C> GetAverage(C c) {
    return static_cast<Channel<C>>((c.r + c.g + c.b) * 0.33333334F);
}

inline constexpr detail::Luminosity GetLuminosity{0.21F, 0.72F, 0.07F};
inline constexpr detail::Luminosity GetLuminosity_BT709{0.2125F, 0.7154F, 0.0721F};
inline constexpr detail::Luminosity GetLuminosity_RMY{0.5F, 0.419F, 0.081F};
inline constexpr detail::Luminosity GetLuminosity_Y{0.299F, 0.587F, 0.114F};

}  // namespace Varnolt::Util::ColorExtensions
