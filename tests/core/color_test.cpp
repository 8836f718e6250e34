#include <gtest/gtest.h>

#include "core/math/color_extensions.h"

namespace {

using namespace Varnolt::Util::ColorExtensions;
using engine::Color;
using engine::Color32;

TEST(Colors, AlphaTakesPartOnlyWhenAsked) {
    const Color32 a{10, 200, 30, 40}, b{20, 100, 30, 90};
    EXPECT_EQ(Min(a, b, true), (Color32{10, 100, 30, 40}));
    EXPECT_EQ(Max(a, b, false), (Color32{20, 200, 30, 255}));
    EXPECT_EQ(Complementary(a), (Color32{245, 55, 225, 40}));
    EXPECT_EQ(Clamp01({2, -1, 0.5F, 3}, false), (Color{1, 0, 0.5F, 3}));
    EXPECT_EQ(Clamp(a, b, Color32{}, true), (Color32{20, 0, 0, 90}));
    EXPECT_EQ(MaxChannel(Color{0.1F, 0.2F, 0.3F, 0.9F}, false), 0.3F);
    EXPECT_EQ(MaxChannel(Color{0.1F, 0.2F, 0.3F, 0.9F}, true), 0.9F);
    EXPECT_EQ(Lerp(Color::Clear(), Color::White(), -1, false), Color::Black());
    EXPECT_EQ(LerpUnclamped(Color::Clear(), Color::White(), 2, true), (Color{2, 2, 2, 2}));
}

TEST(Colors, ByteResultsAreCutNotRounded) {
    EXPECT_EQ(Lerp(Color32{}, Color32{255, 0, 0, 0}, 0.5F, true).r, 127);
    EXPECT_EQ(GetLightness(Color32{255, 128, 0}), 127);
    EXPECT_EQ(GetLightness(Color{1, 0.5F, 0}), 0.5F);
    EXPECT_EQ(GetAverage(Color32{255, 255, 255}), 255);
    EXPECT_EQ(GetLuminosity_Y(Color32{0, 255, 0}), 149);
}

TEST(Colors, ColouredTextStaysPlain) {
    EXPECT_EQ(Yellow("ready"), "ready");
}

}  // namespace
