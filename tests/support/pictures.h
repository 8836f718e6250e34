#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/read_back.h"

// The screen. When MIRABOW_SHOTS names a folder, it is also saved there to be looked at.
inline engine::Bitmap Shot(const std::string& name) {
    engine::Bitmap screen = engine::ReadScreen();
    if (const char* folder = std::getenv("MIRABOW_SHOTS"))
        std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << engine::EncodePng(screen);
    return screen;
}

// Matches a pixel to 0xRRGGBB, give or take the rounding of blends.
MATCHER_P(LooksLike, rgb, "") {
    const auto wanted = engine::Color32::From(engine::Color::Hex(rgb));
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 4;
}
