/*
 * Draws small scenes and compares the pixels read back with values worked out beforehand. A test
 * adds shapes with Box, Show or Spawn, changes them through the reference it gets, and then reads
 * the whole screen or one area as a Bitmap. The screen is 200 by 400 pixels, counted from the
 * bottom left, and a pixel's centre lies at its index plus a half, on which many expected numbers
 * rest. PackedBitmap is tested alone, without a screen.
 */
#include <random>

#include "engine/render/glyph_field.h"
#include "render_test.h"

using namespace engine;

namespace {

using Drawing = RenderTest;

TEST_F(Drawing, GoesByLayerThenOrderThenArrivalAndKeepsTheHostOutOfPictures) {
    // ReadScreen leaves the System layer out, so (5, 5) is red there, while ReadDisplay shows this
    // white box on top. The box on kOffscreenLayer is not drawn, so x = 45 stays black.
    Box({0, 0, 40, 10}, kWhite).sortingLayer = SortingLayer::System;
    Box({0, 0, 10, 20}, kRed).sortingLayer = SortingLayer::UI;
    Box({0, 0, 20, 20}, kGreen).sortingOrder = 5;
    Box({0, 0, 40, 20}, kWhite);
    Box({0, 0, 30, 20}, kBlue);
    Box({0, 0, 200, 400}, kRed).Object().SetLayer(kOffscreenLayer);

    const Bitmap screen = ReadScreen();
    int x = 5;
    for (const Color32 wanted : {kRed, kGreen, kBlue, kWhite, kBlack}) {
        EXPECT_TRUE(Near(screen.At(x, 5), wanted)) << x;
        x += 10;
    }
    EXPECT_EQ(ReadDisplay().At(5, 5), kWhite);
}

TEST_F(Drawing, TintsBlendsShadesAndClips) {
    Box({0, 0, 200, 100}, kBlue);
    // Colour times texture gives 255 * 200 / 255 = 200 and 128 * 200 / 255 = 100. At half alpha
    // over blue that leaves {100, 50, 127}.
    Box({0, 0, 20, 20}, {255, 128, 0, 255}, Plain(4, 4, {200, 200, 200, 255})).tint.a = 0.5F;
    Box({20, 0, 100, 100}, kGreen).clip = Rect{30, 10, 10, 10};
    auto& ramp = Box({0, 50, 100, 10}, kRed).mesh.vertices;
    ramp[2].color = ramp[3].color = kGreen.ToColor();

    const Bitmap screen = ReadScreen();
    EXPECT_TRUE(Near(screen.At(10, 10), {100, 50, 127, 255}));
    EXPECT_TRUE(Near(screen.At(50, 55), {126, 129, 0, 255}));
    EXPECT_EQ(std::ranges::count(screen.pixels, kGreen), 100);

    const Bitmap area = ReadScreen({30, 10, 10, 10});
    EXPECT_EQ(area, Bitmap(10, 10, kGreen));
    EXPECT_EQ(ReadScreen({190, -5, 50, 50}), Bitmap(10, 45, kBlue));
    EXPECT_EQ(ReadScreen({300, 0, 10, 10}), Bitmap());
}

TEST_F(Drawing, LeavingOutWhatIsCoveredChangesNoPixel) {
    Box({0, 0, 200, 400}, kRed);
    // The centre of row 100 is at 100.5, just above this edge, so the row stays red. Taking it as
    // covered would wrongly leave out the red beneath.
    Box({0, 0, 200, 100.4F}, kGreen);
    Box({50, 200, 100, 100}, kGreen);
    // This box covers no more than its clip, and the next one, with its clear texture, covers
    // nothing, so neither may hide what lies below.
    Box({0, 0, 200, 400}, kBlue).clip = Rect{0, 350, 200, 50};
    Box({0, 0, 200, 400}, kWhite, Plain(2, 2, {}));

    const Bitmap screen = ReadScreen();
    EXPECT_EQ(std::ranges::count(screen.pixels, kGreen), 200 * 100 + 100 * 100);
    EXPECT_EQ(std::ranges::count(screen.pixels, kBlue), 200 * 50);
    EXPECT_EQ(std::ranges::count(screen.pixels, kRed), 200 * 250 - 100 * 100);
}

// A triangle makes the pixels whose centres it holds. Those that hold none, which need not be sent, make none.
TEST_F(Drawing, TrianglesSmallerThanAPixelMakeThePixelsWhoseCentresTheyHold) {
    std::mt19937 random(7);
    const auto eighths = [&](float from, float to) {
        return std::uniform_int_distribution<int>(static_cast<int>(from * 8), static_cast<int>(to * 8))(random) / 8.0F +
               1.0F / 16;
    };
    auto& shape = Spawn<Shape>();
    std::vector<std::array<Vector2, 3>> triangles;
    for (int i = 0; i < 600; ++i) {
        // Corners fall between 0.375 and 39.875, inside the area read back, and a triangle spans
        // at most 1.5 pixels each way, so it may well miss every centre.
        const Vector2 near(eighths(1, 39), eighths(1, 39));
        std::array<Vector2, 3> corners;
        for (Vector2& corner : corners) corner = near + Vector2(eighths(-0.75F, 0.75F), eighths(-0.75F, 0.75F));
        const auto first = static_cast<std::uint32_t>(shape.mesh.vertices.size());
        for (const Vector2& corner : corners) shape.mesh.vertices.push_back({corner, {}, Color::White()});
        shape.mesh.indices.insert(shape.mesh.indices.end(), {first, first + 1, first + 2});
        triangles.push_back(corners);
    }

    // Each centre inside a triangle, outside all, or too near an edge to tell.
    enum class Centre { In, Out, Doubtful };
    const auto centre = [&](Vector2 point) {
        Centre found = Centre::Out;
        for (const auto& [a, b, c] : triangles) {
            // Twice the signed area. Its sign gives the winding, which makes the distances below
            // positive inside either way. A flat triangle holds no centre and may have an edge of
            // length zero, by which the distance would be divided.
            const float area = Affine2{b - a, c - a}.Determinant();
            if (std::abs(area) < 1e-6F) continue;
            // The least distance from an edge's line, positive inside.
            float least = std::numeric_limits<float>::max();
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
                const float cross = Affine2{to - from, point - from}.Determinant();
                least = std::min(least, cross * (area > 0 ? 1.0F : -1.0F) / Length(to - from));
            }
            // One triangle that clearly holds the point settles it. A doubtful one does not, since
            // a later triangle may still hold it.
            if (least > 0.01F) return Centre::In;
            if (least > -0.01F) found = Centre::Doubtful;
        }
        return found;
    };

    const Bitmap screen = ReadScreen({0, 0, 40, 40});
    int lit = 0, dark = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Centre wanted = centre({x + 0.5F, y + 0.5F});
            if (wanted == Centre::Doubtful) continue;
            EXPECT_EQ(screen.At(x, y), wanted == Centre::In ? kWhite : kBlack) << x << ", " << y;
            ++(wanted == Centre::In ? lit : dark);
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_GT(dark, 100);
}

TEST_F(Drawing, ShowsPatchesAndNewPixelsAlsoAfterARestart) {
    const auto texture = Plain(20, 20, kRed);
    Box({0, 0, 20, 20}, kWhite, texture);
    EXPECT_EQ(ReadScreen({0, 0, 20, 20}), texture->Pixels());

    texture->Patch(2, 3, Bitmap(4, 2, kGreen));
    // Only 2 x 3 pixels of this patch fall inside the texture; the rest is cut off.
    texture->Patch(18, 17, Bitmap(5, 5, kBlue));
    EXPECT_EQ(texture->Pixels().At(5, 4), kGreen);
    EXPECT_EQ(ReadScreen({0, 0, 20, 20}), texture->Pixels());

    texture->SetPixels(Bitmap(3, 3, kBlue));
    EXPECT_EQ(ReadScreen().At(19, 0), kBlue);

    Restart();
    Box({0, 0, 20, 20}, kWhite, texture);
    EXPECT_EQ(ReadScreen().At(19, 0), kBlue);
}

// The device's copy of such a picture is larger, and must look the same.
TEST_F(Drawing, APictureWithSidesThatArePowersOfTwoKeepsItsEdgesAndTheirPatches) {
    Bitmap columns(4, 4, kGreen);
    for (int y = 0; y < 4; ++y) columns.At(3, y) = kRed;
    const auto texture = std::make_shared<Texture>(columns);
    Box({0, 0, 160, 160}, kWhite, texture);
    // A texel is 40 pixels wide here. The areas end at texel centres, x = 140 and x = 100, so
    // smooth sampling gives one plain colour in each, unless it reaches past the picture's edge
    // and mixes in something else.
    const Rect lastColumn{140, 0, 20, 160}, topRow{0, 140, 100, 20};
    EXPECT_EQ(ReadScreen(lastColumn), Bitmap(20, 160, kRed));
    EXPECT_EQ(ReadScreen(topRow), Bitmap(100, 20, kGreen));

    texture->Patch(3, 0, Bitmap(1, 4, kBlue));
    texture->Patch(0, 3, Bitmap(2, 1, kBlue));
    EXPECT_EQ(ReadScreen(lastColumn), Bitmap(20, 160, kBlue));
    EXPECT_EQ(ReadScreen({0, 140, 60, 20}), Bitmap(60, 20, kBlue));
}

TEST_F(Drawing, APhotoShrinksSmoothlyAndTurnsWithoutSteps) {
    Bitmap stripes(999, 999, kBlack);
    for (int y = 0; y < 999; ++y) {
        // One column in three is white, so the mean is 255 / 3 = 85. A screen pixel spans about 14
        // columns, and picking single texels would give black or white instead.
        for (int x = 0; x < 999; x += 3) stripes.At(x, y) = kWhite;
    }
    Box({0, 0, 70, 70}, kWhite, std::make_shared<Texture>(stripes));
    Show(Sprite::Create(Plain(80, 80, kWhite)), {100, 300}).GetTransform().Rotate({0, 0, 10});

    for (const Color32 pixel : ReadScreen({0, 0, 70, 70}).pixels) ASSERT_TRUE(Near(pixel, {85, 85, 85, 255}, 24));
    const auto isGrey = [](Color32 pixel) { return pixel.r > 40 && pixel.r < 215; };
    EXPECT_GT(std::ranges::count_if(ReadScreen({0, 200, 200, 200}).pixels, isGrey), 150);
}

TEST_F(Drawing, OutlinesStayUnderTheFacesOfNeighbours) {
    // A page holding one disc, 16 texels in radius.
    Bitmap page(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Positive inside the disc, so alpha is a half at the rim and changes by 1 / (2 *
            // kGlyphSpread) per texel.
            const float inside = 16 - Length(Vector2(x, y) - 31.5F);
            page.At(x, y) = Color32::From(Color::White().WithAlpha(0.5F + inside / (2 * kGlyphSpread)));
        }
    }
    Box({0, 0, 200, 400}, kBlue);
    auto& text = Box({0, 0, 128, 128}, kRed, std::make_shared<Texture>(page));
    text.mesh.AddRect({70, 0, 128, 128}, {0, 0, 1, 1}, kRed.ToColor());
    // A texel is two pixels here. One texel of weight takes the face's radius from 32 to 34, and
    // six of outline add 12.
    text.paint.glyphs = GlyphStyle{1.0F / kGlyphTexelsPerEm, 6.0F / kGlyphTexelsPerEm, kGreen.ToColor()};

    // The first disc's centre is at 64; its face reaches 34 pixels and its outline 46.
    Bitmap screen = ReadScreen();
    EXPECT_TRUE(Near(screen.At(16, 64), kBlue));
    EXPECT_TRUE(Near(screen.At(19, 64), kGreen));
    EXPECT_TRUE(Near(screen.At(31, 64), kRed));
    // This pixel is 38.5 from the second disc's centre at 134, within its outline, but also in the
    // first disc's face, which must win although the second was added later.
    EXPECT_TRUE(Near(screen.At(95, 64), kRed));
    for (int i = 0; i < 30; ++i) EXPECT_LE(screen.At(64 - i, 64 - i).b, 2) << "a seam at " << i;
    const auto isSoft = [](Color32 pixel) { return pixel.g > 40 && pixel.b > 40; };
    EXPECT_NEAR(std::ranges::count_if(screen.pixels, isSoft), 300, 100);

    // Face and outline fade as one: no green may show through the half-clear red.
    text.tint.a = 0.5F;
    screen = ReadScreen();
    EXPECT_TRUE(Near(screen.At(64, 64), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(screen.At(24, 64), {0, 128, 127, 255}));
}

TEST_F(Drawing, ACameraKeepsWhatItRenderedAndHandsItOutScaledWithStraightAlpha) {
    Bitmap dot(20, 20);
    for (int i = 0; i < 100; ++i) dot.At(5 + i % 10, 5 + i / 10) = {255, 200, 100, 255};
    auto& doll = Show(Sprite::Create(std::make_shared<Texture>(dot)), {1000, 10});
    doll.Object().SetLayer(kOffscreenLayer);
    doll.SetColor(Color::White().WithAlpha(0.8F));
    Show(Sprite::Create(Plain(99, 99, kBlue)), {1000, 0});

    auto& camera = Spawn<Camera>();
    camera.GetTransform().SetPosition({1000, 0, -10});
    camera.orthographicSize = 20;
    camera.cullingMask = LayerMask(kOffscreenLayer);
    camera.targetTexture = std::make_shared<RenderTexture>(400, 400);
    camera.Render();
    // The doll is gone before the picture is read, so what Render drew has to be kept.
    doll.Object().SetActive(false);

    // Such a picture is mostly clear, and only its runs are kept.
    const TexturePtr taken = camera.targetTexture->ToTexture(90, 90);
    EXPECT_FALSE(taken->HasPixels());
    const Bitmap picture = taken->Pixels();
    EXPECT_EQ(picture, camera.targetTexture->Read(90, 90));
    // The view is 40 units high, so 90 pixels give 2.25 a unit, and the doll, 10 units up, is
    // centred at 45 + 22.5 = 67.5. Its mirrored place at 22 must be clear. Alpha 204 is 0.8 * 255.
    EXPECT_TRUE(Near(picture.At(45, 67), {255, 200, 100, 204}));
    EXPECT_EQ(picture.At(45, 22).a, 0);
    for (const Color32 pixel : picture.pixels) {
        if (pixel.a < 32) continue;
        ASSERT_TRUE(Near(pixel, {255, 200, 100, pixel.a}, 12)) << "a dark fringe";
    }
}

// Repeats of every length, among colours that change at every pixel, come back as they were.
TEST(PackedBitmap, GivesBackWhatItPacked) {
    Bitmap mixed(37, 11);
    for (std::size_t i = 0; i < mixed.pixels.size(); ++i) {
        const auto byte = [i](std::size_t times) { return static_cast<std::uint8_t>(i * times); };
        // Red runs start at multiples of nine: three pixels from 9, two from 18, one from 27, none
        // from 36. Pixel 5 has a colour but alpha 0, and must keep that colour.
        mixed.pixels[i] = i % 9 < i % 4 ? kRed : Color32{byte(1), byte(3), byte(7), byte(i % 5 * 60)};
    }
    for (const Bitmap& bitmap : {Bitmap(), Bitmap(1, 1, kRed), Bitmap(2, 1, kBlue), Bitmap(300, 200), mixed}) {
        EXPECT_EQ(PackedBitmap(bitmap).Unpacked(), bitmap) << bitmap.width;
    }
    EXPECT_EQ(PackedBitmap(Bitmap(300, 200)).words.size(), 2U);
}

TEST_F(Drawing, TheMainCameraFramesTheWorldButNotTheInterface) {
    auto& camera = Spawn<Camera>();
    camera.Object().SetTag(Camera::kMainTag);
    camera.GetTransform().SetPosition({5, 5, -10});
    camera.orthographic = false;
    camera.fieldOfView = 90;
    // The viewport is 200 x 200 pixels from y = 100. At 90 degrees and distance 10 the view is 20
    // units high, or 10 pixels a unit, so the sprite, 5 units right of the camera, is centred at
    // 100 + 50 = 150.
    camera.viewport = {0, 0.25F, 1, 0.5F};
    camera.backgroundColor = kBlue.ToColor();
    camera.letterboxColor = Color::White();
    Show(Sprite::Create(Plain(2, 100, kRed)), {10, 5});
    Box({0, 0, 10, 10}, kGreen);

    const Bitmap screen = ReadScreen();
    EXPECT_EQ(ReadScreen({140, 100, 20, 200}), Bitmap(20, 200, kRed));
    EXPECT_EQ(screen.At(138, 200), kBlue);
    // The sprite is higher than the view, yet the row above the viewport keeps the letterbox
    // colour.
    EXPECT_EQ(screen.At(150, 301), kWhite);
    EXPECT_EQ(screen.At(5, 5), kGreen);
    // The third screen coordinate is the distance from the camera, 0 - (-10) = 10, and the way
    // back needs it.
    EXPECT_LT(Length(camera.WorldToScreenPoint({10, 5, 0}) - Vector3(150, 200, 10)), 0.01F);
    EXPECT_LT(Length(camera.ScreenToWorldPoint({150, 200, 10}) - Vector3(10, 5, 0)), 0.01F);
}

}  // namespace
