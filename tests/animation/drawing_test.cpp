/*
 * Draws the kit's graphics to real pixels and checks colours at chosen points, where the mesh
 * tests look only at vertices. Each test lays out objects at fixed screen positions, runs frames
 * if something has to move, takes a named shot and samples it. Sample points sit away from edges,
 * or closely on both sides of an edge when a mask or gap is the subject.
 */
#include "animation/graphics/sprite_flip.h"
#include "animation/graphics/ui_gradient.h"
#include "animation/graphics/ui_particle.h"
#include "currency_fixture.h"
#include "engine/assets/resources.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "snap_fixture.h"
#include "support/pictures.h"

using namespace engine;
using namespace Varnolt::UI::Util;

namespace {

constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff, kBlack = 0;

class KitDrawing : public CurrencyTest {
protected:
    // Red and green below, blue and white above.
    static TexturePtr Quarters() {
        Bitmap pixels(64, 64);
        for (int y = 0; y < 64; ++y) {
            // Integer division picks the quarter: the pixel at (40, 10) gives 0 * 2 + 1, which is
            // green, and (10, 40) gives 1 * 2 + 0, which is blue.
            for (int x = 0; x < 64; ++x)
                pixels.At(x, y) =
                    Color32::From(Color::Hex(std::array{kRed, kGreen, kBlue, kWhite}[y / 32 * 2 + x / 32]));
        }
        return std::make_shared<Texture>(std::move(pixels));
    }

    // The texture reaches the screen through the renderer's material, both with a UIParticle on
    // the object and without one.
    static ParticleSystem& AddParticles(GameObject& object, TexturePtr texture) {
        auto& renderer = object.AddComponent<ParticleSystemRenderer>();
        renderer.sharedMaterial = std::make_shared<Material>();
        renderer.sharedMaterial->mainTexture = std::move(texture);
        return object.AddComponent<ParticleSystem>();
    }
};

TEST_F(KitDrawing, GradientsAndFlips) {
    Panel(*root, {20, 1900, 1200, 200}).AddComponent<UIGradient>().Set(Color::Hex(kRed), Color::Hex(kBlue), 90);
    Box(*root, {20, 1600, 1200, 250})
        .AddComponent<Text>("Gradient", 200)
        .Object()
        .AddComponent<UIGradient>()
        .Set(Color::Hex(0xffd76a), Color::Hex(0xff4080));
    for (int i = 0; i < 4; ++i) {
        GameObject& picture = Box(*root, {20 + 300.0F * static_cast<float>(i), 1300, 280, 200});
        picture.AddComponent<RawImage>(Quarters());
        // The first picture stays as it is; the others get one flag each: horizontal, vertical,
        // and the quarter turn.
        picture.AddComponent<SpriteFlip>().Set(i == 1, i == 2, i == 3);
    }
    const Bitmap shot = Shot("gradients_and_flips");
    EXPECT_THAT(shot.At(21, 2000), LooksLike(kBlue));
    EXPECT_THAT(shot.At(620, 2000), LooksLike(0x800080));
    EXPECT_THAT(shot.At(1218, 2000), LooksLike(kRed));
    // The samples lie 40 in from each picture's lower left corner. Mirroring sideways brings green
    // there and mirroring upright brings blue. The counterclockwise quarter turn also brings blue,
    // so the next check looks at the lower right, where the turn puts red and a vertical mirror
    // would leave white.
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(shot.At(60 + 300 * i, 1340), LooksLike((std::array{kRed, kGreen, kBlue, kBlue}[i]))) << i;
    EXPECT_THAT(shot.At(1160, 1340), LooksLike(kRed));
}

TEST_F(KitDrawing, ParticlesShowTheirSheetFrameAndAreMasked) {
    GameObject& window = Box(*root, {100, 100, 400, 400});
    window.AddComponent<RectMask>();
    ParticleSystem& sheet = AddParticles(Box(window, {0, 0, 400, 400}), Quarters());
    sheet.textureSheetAnimation = {true, 2, 2};
    sheet.emission.rateOverTime = 0;
    sheet.Object().AddComponent<UIParticle>();

    ParticleSystem& plain = AddParticles(Node({900, 300, 0}).Object(), Quarters());
    plain.emission.rateOverTime = 0;

    ParticleSystem& stars =
        AddParticles(Box(*root, {620, 1300, 0, 0}), Resources::LoadSprite("UI/icon_star")->TextureFor(1));
    stars.emission = {.rateOverTime = 40,
                      .speed = 550,
                      .particle = {.startSize = Vector3(90), .rotation = 20, .startColor = Color::Hex(0xffd76a)}};
    stars.alphaOverLifetime = std::make_shared<AnimationCurve>(std::vector<Keyframe>{{0, 1}, {1, 0}});
    stars.Object().AddComponent<UIParticle>();
    RunSeconds(1);

    // With 0.7 of a second left of one, the age is about 0.3, and 0.3 * 4 gives frame 1, the lower
    // right green quarter. The second particle is at 0.6, frame 2, which is blue. It spans x from
    // 400 to 600 on screen, so the mask cuts it at 500.
    sheet.Emit({.position = {100, 100, 0}, .startSize = Vector3(100), .remainingLifetime = 0.7F});
    sheet.Emit({.position = {400, 200, 0}, .startSize = Vector3(200), .remainingLifetime = 0.4F});
    // Turned clockwise by 90 degrees, the red lower left quarter comes to the upper left, where
    // (850, 350) samples it.
    plain.Emit({.startSize = Vector3(200), .rotation = 90});
    RunFrames();
    const Bitmap shot = Shot("particles");
    EXPECT_THAT(shot.At(200, 200), LooksLike(kGreen));
    EXPECT_THAT(shot.At(480, 300), LooksLike(kBlue));
    EXPECT_THAT(shot.At(520, 300), LooksLike(kBlack));
    EXPECT_THAT(shot.At(850, 350), LooksLike(kRed)) << "without the graphic, the renderer draws";
}

TEST_F(KitDrawing, CoinsAndTheSnapView) {
    auto& view = MakeSnapView(Box(*root, {170, 1300, 900, 400}));
    for (int i = 0; i < 5; ++i)
        view.content->GetChild(i).Object().AddComponent<Image>(
            Color::Hex(std::array{kWhite, kRed, kGreen, kBlue, kWhite}[i]));
    Press({900, 1500});
    MoveTo({260, 1500}, 2);
    RunSeconds(0.5);
    Release();
    RunSeconds(1);

    fx->Init();
    fx->Play(
        Resources::LoadSprite("UI/icon_heart"), {100, 100}, 14, [this](float, float) { ++done; }, nullptr);
    // Stops on the frame that reports the arrival times, while the icons are spread out and none
    // has been absorbed.
    for (int frame = 0; frame < 60 && !done; ++frame) RunFrames();
    const Bitmap shot = Shot("coins_and_snap_view");
    for (const auto* coin : InPlay()) {
        const Vector2Int middle = Vector2(coin->GetTransform().Position());
        EXPECT_THAT(shot.At(middle.x, middle.y), LooksLike(kWhite));
    }
    // The view covers x from 170 to 1070. Green at both 475 and 765, evenly about the middle at
    // 620, shows that the page with index 2 has snapped to the centre. 165 lies outside the mask
    // and 465 in the gap between two pages.
    for (const auto& [x, color] :
         {std::pair(165, kBlack), {175, kRed}, {465, kBlack}, {475, kGreen}, {765, kGreen}, {1065, kBlue}})
        EXPECT_THAT(shot.At(x, 1500), LooksLike(color)) << x;
    RunSeconds(1);
    EXPECT_THAT(ReadScreen({100, 1900, 200, 200}).pixels, testing::Each(LooksLike(kBlack))) << "none is left behind";
}

}  // namespace
