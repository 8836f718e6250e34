#include "engine/render/read_back.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

using TextDrawing = UiTest;

bool IsYellow(Color32 pixel) {
    return pixel.r > 200 && pixel.g > 150 && pixel.b < 90;
}

// An emoji keeps its own colours in a blue text on white, at the text's size and five times as large, in a read-back.
TEST_F(TextDrawing, EmojiKeepTheirOwnColoursAtEverySize) {
    Panel(*root, {0, 0, 1242, 2208});
    auto& text = Box(*root, {0, 1000, 1242, 700}).AddComponent<Text>("A😀", 48, Color{0, 0, 1, 1});
    for (const float size : {48.0F, 240.0F}) {
        text.SetFontSize(size);
        RunFrames();
        const Bitmap screen = ReadScreen({0, 1000, 1242, 700});
        const auto yellow = std::ranges::count_if(screen.pixels, IsYellow);
        const auto blue =
            std::ranges::count_if(screen.pixels, [](Color32 pixel) { return pixel.b > 200 && pixel.r < 90; });
        // The face's disc covers about a third of its square.
        EXPECT_GT(yellow, size * size / 4) << size;
        EXPECT_GT(blue, size * size / 20) << size;
        // Smooth: most of the disc's rim is neither yellow nor white.
        const auto rim = std::ranges::count_if(screen.pixels, [](Color32 pixel) {
            return pixel.b > 100 && pixel.b < 200 && pixel.r > 200 && pixel.g > 180;
        });
        EXPECT_GT(rim, size / 2) << size;
    }
}

}  // namespace
