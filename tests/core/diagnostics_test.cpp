#include <gmock/gmock.h>

#include "core/diagnostics/benchmark_util.h"
#include "core/diagnostics/frame_helper.h"
#include "engine/render/read_back.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using engine::Color32;
using testing::ElementsAre;
using testing::FloatNear;
using testing::MatchesRegex;

class Diagnostics : public EngineTest {
    void Configure(engine::EngineConfig& config) override { config.app.screenInsets.top = 100; }
};

TEST_F(Diagnostics, TheAverageIsAnnouncedOnlyWhenItMovesAfterTheFirstWindow) {
    std::vector<float> announced;
    FrameHelper::AddOnChangeFrameListener(engine::Owner::None(), [&](float fps) { announced.push_back(fps); });
    FrameHelper::Init(true, 10);
    RunFrames(9);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    RunFrames();
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    EXPECT_EQ(FrameHelper::MinFPS(), 300);
    app->Step(0);
    app->Step(0.05);
    RunFrames(5);
    EXPECT_THAT(announced, ElementsAre(FloatNear(56, 0.01F)));
    EXPECT_FLOAT_EQ(FrameHelper::MinFPS(), 20);
    EXPECT_FLOAT_EQ(FrameHelper::MaxFPS(), 60);
}

TEST_F(Diagnostics, AveragingMayBeSwitchedOnLater) {
    FrameHelper::Init();
    RunFrames(3);
    FrameHelper::Init(true, 4);
    RunFrames(2);
    EXPECT_NEAR(FrameHelper::AvgFPS(), 30, 0.01);
}

// In pixels from the top of the screen; -1 when the colour is nowhere.
int TopOf(const engine::Bitmap& screen, Color32 color) {
    const auto found = std::find(screen.pixels.rbegin(), screen.pixels.rend(), color);
    return found == screen.pixels.rend() ? -1 : static_cast<int>(found - screen.pixels.rbegin()) / screen.width;
}

TEST_F(Diagnostics, TheOverlayShowsThreeLinesBelowTheNotch) {
    FrameHelper::Init(true, 2);
    RunFrames(3);
    EXPECT_EQ(TopOf(engine::ReadScreen(), {255, 0, 0, 255}), -1);
    FrameHelper::SetVisible(true);
    const engine::Bitmap screen = engine::ReadScreen();
    EXPECT_NEAR(TopOf(screen, {255, 255, 0, 255}), 125, 10);
    EXPECT_NEAR(TopOf(screen, {255, 0, 0, 255}), 175, 10);
    EXPECT_NEAR(TopOf(screen, {0, 255, 0, 255}), 225, 10);
}

TEST_F(Diagnostics, ABenchmarkRunsItsJobAndLogsTheTime) {
    std::string runs;
    BenchmarkUtil::Check("a", 2, [&] { runs += "-"; });
    BenchmarkUtil::Check("b", 2, [&](std::uint32_t index) { runs += std::to_string(index); });
    BenchmarkUtil::Check("c", 2, 'x', [&](char arg) { runs += arg; });
    BenchmarkUtil::Check("d", 3, 'a', [&](std::uint32_t index, char arg) { runs += static_cast<char>(arg + index); });
    EXPECT_EQ(runs, "--01xxabc");
    EXPECT_THAT(log.back().message,
                MatchesRegex(R"(\[BenchmarkUtil\] d : [0-9]+ ms, [0-9]+ ticks, 3 times, isHighResolution True)"));
    BenchmarkUtil::Check("e", 1, std::function<void()>());
    EXPECT_EQ(log.back().message, "[BenchmarkUtil] e : job is null");
    EXPECT_EQ(log.back().type, engine::LogType::Assert);
}

}  // namespace
