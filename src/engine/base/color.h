/*
 * Colours as four floats, for arithmetic, and as four bytes. The operators work channel by
 * channel, alpha included, and do not clamp, so a result can leave 0..1 until Color32::From brings
 * it back into range.
 */
#pragma once

#include <cstdint>

namespace engine {

// Straight alpha, nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    // Takes red from the highest of three bytes: 0xff8000 gives 255, 128 and 0. Bits above those
    // are masked off, and the colour is opaque.
    static constexpr Color Hex(int rgb) { return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

struct Color32 {
    // Starts out transparent, unlike Color, whose alpha starts at 1.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    // Clamped and rounded.
    static constexpr Color32 From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    // 0.5 becomes 127.5 + 0.5, so 128. NaN fails both comparisons and gives 0.
    static constexpr std::uint8_t Byte(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive and small
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5F) : 0;
    }
};

}  // namespace engine
