/*
 * Checks texture scaling, camera capture, partial copying and screenshots by comparing exact
 * pixels. The fixture supplies two inputs whose results can be worked out by hand: a ramp whose
 * colours encode column and row, and a camera view split between a red sprite and a blue
 * background. Refused arguments are checked through the recorded errors, which the tests take in
 * the order of the calls.
 */
#include <gmock/gmock.h>

#include "core/textures/screen_shot_util.h"
#include "core/textures/texture_extension.h"
#include "core/textures/texture_scale_util.h"
#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using engine::Bitmap;
using engine::Color32;
using testing::ElementsAre;
using testing::HasSubstr;
using TextureScaleUtil::ChangeScale;

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class Textures : public EngineTest {
protected:
    // Red rises by 10 with each column, green by 1 with each row.
    static engine::TexturePtr Ramp(int width, int height) {
        // At 10 per column, red fits std::uint8_t up to column 25. The 20-column ramps end at 190,
        // so no two columns share a red value.
        Bitmap ramp(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) ramp.At(x, y) = {std::uint8_t(10 * x), std::uint8_t(y), 0, 255};
        }
        return std::make_shared<engine::Texture>(ramp);
    }

    // Sees blue, with a red sprite over the upper half of its view.
    engine::Camera& SceneCamera() {
        auto& sprite = Spawn<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture>(Bitmap(400, 400, kRed))));
        // The 400-unit sprite centred at y 200 spans 0 to 400, and an orthographic size of 100
        // shows -100 to 100, so the red edge falls on the middle of the view.
        sprite.GetTransform().SetPosition({0, 200, 0});
        auto& camera = Spawn<engine::Camera>();
        camera.orthographicSize = 100;
        camera.backgroundColor = kBlue.ToColor();
        return camera;
    }
};

TEST_F(Textures, ScalingTakesTheNearestPixelOrMixesFour) {
    const auto nearest = Ramp(4, 4), mixed = Ramp(2, 2);
    // Halving 4 to 2 is a step of 2, so source columns 0 and 2 and rows 0 and 2 are taken unmixed:
    // reds 0 and 20, greens 0 and 2.
    ChangeScale(nearest, 2, 2, false);
    EXPECT_THAT(nearest->Pixels().pixels, ElementsAre(Color32{0, 0, 0, 255}, Color32{20, 0, 0, 255},
                                                      Color32{0, 2, 0, 255}, Color32{20, 2, 0, 255}));
    // Mixing spreads the one gap between two source columns over 4 new ones, a step of 0.25. Reds
    // of 0, 2.5, 5 and 7.5 lose their fractions, and the source's last red of 10 is not reached.
    ChangeScale(mixed, 4, 1);
    EXPECT_THAT(mixed->Pixels().pixels, ElementsAre(Color32{0, 0, 0, 255}, Color32{2, 0, 0, 255}, Color32{5, 0, 0, 255},
                                                    Color32{7, 0, 0, 255}));
}

TEST_F(Textures, ManyWorkersGiveThePictureThatOneDoes) {
    const auto alone = Ramp(20, 200), together = Ramp(20, 200);
    engine::Service<engine::Device>().processorCount = 1;
    ChangeScale(alone, 33, 100);
    // This must be asked before the second scaling, which does log the message.
    EXPECT_FALSE(Logged("Scaleing Process"));
    engine::Service<engine::Device>().processorCount = 8;
    ChangeScale(together, 33, 100);
    EXPECT_TRUE(Logged("Scaleing Process End."));
    EXPECT_EQ(together->Pixels(), alone->Pixels());
}

TEST_F(Textures, BadSizesAreRefusedAndMissingNeighboursClamped) {
    const auto dot = std::make_shared<engine::Texture>(Bitmap(1, 1, kRed));
    ChangeScale(nullptr, 1, 1);
    // Both sizes are bad here, but only the width is reported: its check comes first and ends the
    // call.
    ChangeScale(dot, -1, 0);
    ChangeScale(dot, 5, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("텍스쳐가"), HasSubstr("width"), HasSubstr("height")));
    // A 1x1 source has no right, upper or diagonal neighbour to mix with. Each of the three
    // lookups reports an error and is clamped to the only pixel, so the colour survives.
    ChangeScale(dot, 1, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("1, 0, 1", "1, 1, 0", "1, 1, 1"));
    EXPECT_EQ(dot->Pixels(), Bitmap(1, 1, kRed));
}

TEST_F(Textures, CaptureLeavesTheCameraAsItWasAndPictureCountsFromTheTop) {
    engine::Camera& camera = SceneCamera();
    camera.SetEnabled(false);
    const auto target = std::make_shared<engine::RenderTexture>(8, 8);
    // Mask 0 leaves out the sprite, so only the background colour is drawn.
    TextureExtension::Capture(target, camera, 0);
    EXPECT_EQ(target->Read(), Bitmap(8, 8, kBlue));
    EXPECT_TRUE(!camera.Enabled() && !camera.targetTexture && camera.cullingMask == engine::kOnscreenLayers);

    TextureExtension::Capture(target, camera);
    const auto copy = std::make_shared<engine::Texture>(Bitmap(8, 8));
    // Columns 6 to 10 are asked for, but the source ends at 7, so two are copied. Rows 0 and 1
    // from the top are the red ones; counted from the bottom they would be blue.
    TextureExtension::Picture(target, copy, engine::Rect{6, 0, 5, 2}, 1, 0);
    Bitmap expected(8, 8);
    expected.At(1, 0) = expected.At(2, 0) = expected.At(1, 1) = expected.At(2, 1) = kRed;
    EXPECT_EQ(copy->Pixels(), expected);
    TextureExtension::Picture(target, copy);
    EXPECT_EQ(copy->Pixels(), target->Read());

    const auto shipped = std::make_shared<engine::Texture>("shipped.png", engine::Vector2Int(8), false);
    TextureExtension::Picture(target, shipped);
    EXPECT_EQ(shipped->Version(), 0U);
}

TEST_F(Textures, AScreenshotIsASquarePng) {
    engine::Camera& camera = SceneCamera();
    const std::string shots = engine::Application::TemporaryCachePath() + "/shots/";
    // The upper-case ending does not count as the extension, so .png is added after it.
    ScreenShotUtil::SaveScene(shots, "shot.PNG", camera, 16);
    EXPECT_TRUE(Logged(shots + "shot.PNG.png"));
    const Bitmap saved = engine::DecodePicture(engine::files::Read(shots + "shot.PNG.png").value()).value();
    ASSERT_EQ(saved.pixels.size(), 16U * 16);
    // Row 0 of a bitmap is the bottom one, so row 13 of 16 lies in the red half and row 2 in the
    // blue.
    EXPECT_EQ(saved.At(3, 13), kRed);
    EXPECT_EQ(saved.At(3, 2), kBlue);
    EXPECT_EQ(camera.targetTexture, nullptr);

    ScreenShotUtil::SaveScene("", "shot", camera, 16);
    ScreenShotUtil::SaveScene(shots, "", camera, 16);
    ScreenShotUtil::SaveScene(shots, "shot", nullptr, 16);
    ScreenShotUtil::SaveScene(shots, "shot", camera, -1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("폴더"), HasSubstr("파일 이름"), HasSubstr("카메라"), HasSubstr("outputSize")));
    // Here the folder path runs through an existing file. That failure is thrown, unlike the bad
    // arguments above, which are only logged.
    EXPECT_THROW(ScreenShotUtil::SaveScene(shots, "shot.PNG.png/inside", camera, 16), std::runtime_error);
}

}  // namespace
