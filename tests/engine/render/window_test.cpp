/*
 * Draws the engine's screen into an off-screen EGL surface and checks both the pixels that arrive
 * and the work spent on them. The fixture makes a GLES context current and writes a small atlas
 * before the engine starts; each test then fills the scene, calls Frame and reads the window back.
 * Frame's result tells whether the window was drawn anew, and the texture cache's counters tell
 * what was decoded and how much is held. ReadScreen serves as the reference picture, drawn apart
 * from the window.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/display.h"
#include "engine/render/gl/device.h"
#include "engine/text/text_layout.h"
#include "render_test.h"

using namespace engine;

namespace {

// Stands in for the host's window, and has an atlas of its own: three sprites, each red at 64 pixels and green at 32.
class Window : public RenderTest {
protected:
    // The context is current and the atlas is on disk before the base class sets up, so the engine
    // finds both.
    void SetUp() override {
        // Eight bits a colour, as the host asks for; the deepest come first.
        const EGLint kind[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_NONE};
        const EGLint size[] = {EGL_WIDTH, 200, EGL_HEIGHT, 400, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        std::array<EGLConfig, 64> configs{};
        EGLint found = 0;
        ASSERT_TRUE(eglInitialize(display, nullptr, nullptr) &&
                    eglChooseConfig(display, kind, configs.data(), configs.size(), &found));
        // EGL_RED_SIZE is a minimum to eglChooseConfig, so configs with 10 bits can match and come
        // earlier; this takes the first with exactly 8.
        const auto config = std::find_if(configs.begin(), configs.begin() + found, [this](EGLConfig each) {
            EGLint red = 0;
            return eglGetConfigAttrib(display, each, EGL_RED_SIZE, &red) && red == 8;
        });
        ASSERT_NE(config, configs.begin() + found);
        surface = eglCreatePbufferSurface(display, *config, size);
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        ASSERT_TRUE(eglMakeCurrent(display, surface, surface, context));

        Json sprites;
        for (const char* name : {"a", "b", "c"}) {
            ASSERT_TRUE(files::Write(folder / Format("{}.0.png", name), EncodePng(Bitmap(64, 64, kRed))));
            ASSERT_TRUE(files::Write(folder / Format("{}.1.png", name), EncodePng(Bitmap(32, 32, kGreen))));
            // Doubled braces come out of Format as single ones. A sprite shown at (0, 0) has its
            // content at (30, 10) less the pivot (20, 10), so its 64 x 64 pixels start at (10, 0);
            // the pixels the tests sample follow from that.
            sprites.Set(
                name,
                *Json::Parse(Format(
                    R"({{"size": [100, 80], "pivot": [20, 10], "border": [1, 2, 3, 4], "content": [30, 10, 64, 64],
                    "levels": [{{"file": "{0}.0.png", "size": [64, 64]}}, {{"file": "{0}.1.png", "size": [32, 32]}}]}})",
                    name)));
        }
        ASSERT_TRUE(files::Write(folder / "Toys.atlas.json", Json().Set("sprites", sprites).Dump()));
        RenderTest::SetUp();
    }

    void TearDown() override {
        // The engine goes first, while its context is still current. The context is then released
        // from the thread, because EGL puts off destroying one that is current.
        RenderTest::TearDown();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

    void Configure(EngineConfig& config) override {
        RenderTest::Configure(config);
        config.app.assetsPath = folder.Path();
    }

    // Runs the scene, then draws it to the window. False means that nothing was drawn: either
    // nothing visible changed or the window has no area.
    bool Frame(Vector2Int windowSize = {200, 400}) {
        RunFrames();
        return Display::Draw(windowSize);
    }

    static Color32 Pixel(int x, int y) {
        Color32 pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    // The pixels of the window that differ from the screen's read-back by more than rounding.
    static int PixelsUnlikeTheScreen() {
        // Meaningful only after a Frame at 200 x 400, where window and screen match pixel for
        // pixel; on a letter-boxed window they are offset.
        const Bitmap screen = ReadScreen();
        Bitmap window(screen.width, screen.height);
        glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
        int unlike = 0;
        for (std::size_t i = 0; i < screen.pixels.size(); ++i) unlike += !Near(window.pixels[i], screen.pixels[i]);
        return unlike;
    }

    static gl::TextureCache& Textures() { return Static<gl::Device>().Textures(); }

    // Mesa's surfaceless platform needs no window system, which is why the surface is a pbuffer.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLSurface surface = nullptr;
    EGLContext context = nullptr;
};

TEST_F(Window, ShowsTheScreenLetterBoxedAndDrawsOnlyChanges) {
    // A 200 x 400 screen fits a 200 x 200 window at half size, 100 pixels wide with bars of 50 on
    // either side: columns 50 to 149 show it. The box reaches far past the screen's edges, so
    // black bars also prove that it is cut off there.
    const Vector2Int wide(200, 200);
    const auto texture = Plain(2, 2, kRed);
    auto& box = Box({-500, 0, 1000, 400}, kWhite, texture);
    auto& hidden = Box({900, 0, 10, 10}, kGreen);
    EXPECT_TRUE(Frame(wide));
    EXPECT_EQ(Pixel(49, 100), kBlack);
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(150, 100), kBlack);

    // The box at x = 900 is off the screen, so its new tint is no reason to draw. Reading the
    // screen in between must not count as a frame either.
    hidden.tint = Color::Black();
    EXPECT_EQ(ReadScreen().At(0, 0), kRed);
    EXPECT_FALSE(Frame(wide));
    EXPECT_EQ(Display::FramesDrawn(), 1U);

    // Only the texture's pixels change here, not the box that shows it, and that alone must bring
    // a new frame.
    texture->Patch(0, 0, Bitmap(2, 2, kBlue));
    EXPECT_TRUE(Frame(wide));
    EXPECT_EQ(Pixel(100, 100), kBlue);
    box.tint.a = 0.5F;
    EXPECT_TRUE(Frame(wide));
    EXPECT_FALSE(Frame({0, 0}));
    EXPECT_TRUE(Frame());
    // Invalidate forces one drawing of an unchanged scene, and no more than one.
    Display::Invalidate();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(Window, DecodesOnlyWhatIsSeenAtTheSmallestSharpSize) {
    const auto sprite = Resources::LoadAtlas("Toys")->GetSprite("a");
    EXPECT_EQ(sprite->Name(), "a(Clone)");
    EXPECT_EQ(sprite->Border(), (Sides{1, 2, 3, 4}));
    EXPECT_FALSE(Resources::LoadSprite("Toys/z") || Resources::LoadSprite("Tools/a") || Resources::LoadSprite("a"));

    // Neither of these two may cost a decode: b lies wholly under the opaque blue box, and c is
    // off the screen at x = 500. The two that remain both show a, so they share one file.
    Show(Resources::LoadSprite("Toys/b"), {0, 200});
    Box({0, 190, 200, 200}, kBlue);
    Show(Resources::LoadSprite("Toys/c"), {500, 0});
    Show(sprite, {0, 0});
    Show(Resources::LoadSprite("Toys/a"), {100, 0});
    // At half size the 64 pixels of content cover 32, so the green level is sharp enough.
    // ReadScreen works at full size and needs the red one, so it comes after the count is checked.
    Frame({100, 200});
    EXPECT_EQ(Pixel(20, 20), kGreen);
    EXPECT_EQ(Textures().FilesDecoded(), 1U);
    EXPECT_EQ(ReadScreen({10, 0, 64, 64}), Bitmap(64, 64, kRed));
}

TEST_F(Window, DropsWhatWasUnusedLongestAndWhatIsGone) {
    // Room for two copies of the toys, each of which has a column and a row more than its 64 x 64 pixels.
    Textures().budget = 2 * 65 * 65 * 4 + 100;
    auto& renderer = Show(nullptr, {0, 0});
    std::vector<std::uint64_t> decoded;
    // With room for two, c pushes out b, because a was used more recently; a is then still there,
    // and b has to be decoded again. That gives the counts 1, 2, 2, 3, 3, 4.
    for (const char* name : {"a", "b", "a", "c", "a", "b"}) {
        renderer.SetSprite(Resources::LoadSprite(Format("Toys/{}", name)));
        Frame();
        EXPECT_EQ(Pixel(20, 20), kRed);
        decoded.push_back(Textures().FilesDecoded());
    }
    EXPECT_EQ(decoded, (std::vector<std::uint64_t>{1, 2, 2, 3, 3, 4}));

    // This texture takes 360000 bytes against a budget of 33900, yet it is kept while in use and
    // everything else goes. It comes from no file, so it has no extra row or column.
    renderer.SetSprite(Sprite::Create(Plain(300, 300, kBlue)));
    Frame();
    EXPECT_EQ(Textures().Bytes(), 300U * 300 * 4);
    renderer.SetSprite(nullptr);
    Frame();
    EXPECT_EQ(Textures().Bytes(), 0U);
}

// Of many small pictures that a frame needs decoded, it waits for the first; the others are shown once they arrive.
TEST_F(Window, ShowsTheFirstNewSmallPictureAtOnceAndTheRestWhenTheyArrive) {
    Box({0, 0, 200, 400}, kBlue);
    Show(Resources::LoadSprite("Toys/a"), {0, 0});
    Show(Resources::LoadSprite("Toys/b"), {100, 0});
    Show(Resources::LoadSprite("Toys/c"), {0, 200});
    EXPECT_TRUE(Frame());
    EXPECT_EQ(Pixel(20, 20), kRed);
    // The sleep gives the decoding time to finish, and the limit of 1000 frames makes the test
    // fail rather than hang if a picture never arrives.
    for (int frame = 0; frame < 1000 && Textures().FilesDecoded() < 3; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Textures().FilesDecoded(), 3U);
    EXPECT_EQ((std::vector{Pixel(20, 20), Pixel(120, 20), Pixel(20, 220)}), (std::vector{kRed, kRed, kRed}));
    EXPECT_EQ(PixelsUnlikeTheScreen(), 0);
    EXPECT_FALSE(Frame());
}

TEST_F(Window, APictureLargerThanTheBudgetIsWhole) {
    Textures().budget = 1 << 20;
    Show(Resources::LoadSprite("Toys/a"), {0, 300}).sortingOrder = 1;
    Rect clip{0, 0, 10, 10};
    for (const Color32 color : {kRed, kGreen, kBlue}) {
        // Each texture takes 9000000 bytes, over eight times the budget of 1 MiB. The clips leave
        // a strip 10 pixels wide of each, side by side, so a single drawing needs all three.
        Box({0, 0, 1500, 1500}, kWhite, Plain(1500, 1500, color)).clip = clip;
        clip.x += 10;
    }
    const Bitmap screen = ReadScreen();
    EXPECT_EQ((std::vector{screen.At(5, 5), screen.At(15, 5), screen.At(25, 5), screen.At(20, 320)}),
              (std::vector{kRed, kGreen, kBlue, kRed}));
    EXPECT_LE(Textures().Bytes(), Textures().budget);
}

// Frames in which only the front changes draw the rest from a picture kept of it, for as long as that stays the same.
TEST_F(Window, KeepsThePictureOfWhatStaysTheSameOnlyWhileItDoes) {
    // The layers are translucent, so blending one twice, leaving one out or mixing up their order
    // would alter the colours. The front moves before each frame, since an unchanged scene would
    // not be drawn at all.
    auto& back = Box({0, 0, 200, 400}, {200, 40, 40, 160}, Plain(2, 2, kWhite));
    Box({-20, 30, 240, 300}, {40, 200, 90, 120}, Plain(2, 2, {200, 200, 255, 255}));
    Box({10, 10, 180, 380}, {40, 40, 220, 100});
    auto& front = Box({0, 0, 30, 30}, {250, 250, 0, 200});
    const auto move = [&front](float by) {
        for (Vertex& vertex : front.mesh.vertices) vertex.position += Vector2(by, 2 * by);
    };
    for (int frame = 0; frame < 4; ++frame) {
        move(10);
        Frame();
        EXPECT_EQ(PixelsUnlikeTheScreen(), 0) << "frame " << frame;
    }
    // A change behind the front makes the kept picture stale, so it must not be used for this
    // frame.
    back.tint = Color(0.5F, 1, 1, 0.8F);
    Frame();
    EXPECT_EQ(PixelsUnlikeTheScreen(), 0);
    for (int frame = 0; frame < 3; ++frame) {
        move(-5);
        Frame();
        EXPECT_EQ(PixelsUnlikeTheScreen(), 0) << "frame " << frame;
    }
    // On a larger window the screen lies letter-boxed, at other pixels.
    move(5);
    // The screen now starts 50 pixels to the right, so a picture kept at the earlier size would be
    // out of place, as would this one on the way back.
    Frame({300, 400});
    move(5);
    Frame({300, 400});
    EXPECT_EQ(Pixel(20, 20), kBlack);
    move(5);
    Frame();
    EXPECT_EQ(PixelsUnlikeTheScreen(), 0);
}

TEST_F(Window, WhatTheKeptPictureShowsIsNotDecodedAgain) {
    Textures().budget = 64 * 64 * 4;  // less than a frame's textures
    auto& back = Box({0, 0, 200, 400}, {200, 40, 40, 160}, Plain(2, 2, kWhite));
    Box({0, 0, 200, 400}, {40, 200, 90, 120}, Plain(2, 2, kWhite));
    // At twice the size the content covers (70, 100) to (198, 228), all on the screen, and needs
    // the 64-pixel level of each toy. One such copy alone, at 65 x 65 x 4 = 16900 bytes, exceeds
    // the budget of 16384.
    for (const char* name : {"a", "b", "c"}) Show(Resources::LoadSprite(Format("Toys/{}", name)), {50, 100}, 2);
    auto& front = Box({0, 0, 30, 30}, {250, 250, 0, 200});
    front.sortingOrder = 1;
    for (int frame = 0; frame < 9; ++frame) {
        // The kept picture goes and comes back.
        if (frame % 4 == 0) back.tint.a = 0.5F + static_cast<float>(frame) * 0.05F;
        for (Vertex& vertex : front.mesh.vertices) vertex.position.x += 5;
        Frame();
    }
    // The count is read before the comparison, whose ReadScreen draws the scene once more and
    // could add to it.
    EXPECT_EQ(Textures().FilesDecoded(), 3U);
    EXPECT_EQ(PixelsUnlikeTheScreen(), 0);
}

TEST_F(Window, ADamagedSpriteIsReportedOnceAndLeftOut) {
    ASSERT_TRUE(files::Write(folder / "a.0.png", "not a picture"));
    Box({0, 0, 200, 400}, kBlue);
    Show(Resources::LoadSprite("Toys/a"), {0, 0});
    Frame();
    // Without this the second frame would draw nothing, and an error reported twice would go
    // unnoticed.
    Display::Invalidate();
    Frame();
    EXPECT_EQ(Pixel(20, 20), kBlue);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

// Drawn a quarter as large, from a smaller copy of their page, emoji still show their own colours whatever the tint.
TEST_F(Window, ShowsEmojiSmallInTheirOwnColours) {
    Box({0, 0, 200, 400}, kWhite);
    const TextLayout layout("😀😀", {.size = 80});
    for (auto& batch : layout.BuildMeshes({0, 0, 200, 400}, Color::White())) {
        auto& shape = Spawn<Shape>();
        shape.mesh = std::move(batch.mesh);
        shape.paint = {.texture = batch.page, .ownColors = batch.color};
        // Were this tint applied, no yellow could be left, as blue has neither red nor green in
        // it.
        shape.tint = kBlue.ToColor();
    }
    ASSERT_TRUE(Frame({50, 100}));
    Bitmap window(50, 100);
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels.data());
    // The low limit on blue keeps the white background out of the count. At least a third of the
    // two faces' squares must be yellow: more than 416 of 1250 pixels.
    const auto yellow = std::ranges::count_if(
        window.pixels, [](Color32 pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 90; });
    // Each face is about 25 pixels across.
    EXPECT_GT(yellow, 2 * 25 * 25 / 3);
}

}  // namespace
