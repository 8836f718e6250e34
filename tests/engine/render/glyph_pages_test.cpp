#include <unicode/utf8.h>

#include "../ui/ui_fixture.h"
#include "engine/base/statics.h"
#include "engine/render/read_back.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr Rect kStanding{0, 500, 800, 100}, kWritten{0, 0, 800, 400};

// That many characters from that one on, each once.
std::string Characters(char32_t first, int count) {
    std::string text;
    for (char32_t character = first; character < first + count; ++character) {
        char bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        text.append(bytes, length);
    }
    return text;
}

// The pixels of one that are not within 2 of the other's.
std::ptrdiff_t Differences(const Bitmap& one, const Bitmap& other) {
    if (one.width != other.width || one.height != other.height) return -1;
    std::ptrdiff_t count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Color32 a = one.pixels[i], b = other.pixels[i];
        const int worst =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        count += worst > 2 ? 1 : 0;
    }
    return count;
}

// The pixels that are not white.
std::ptrdiff_t Marked(const Bitmap& shown) {
    return std::ranges::count_if(shown.pixels, [](Color32 pixel) {
        return std::min({pixel.r, pixel.g, pixel.b}) < 200;
    });
}

std::ptrdiff_t Colourful(const Bitmap& shown) {
    return std::ranges::count_if(shown.pixels, [](Color32 pixel) {
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 100;
    });
}

// The pages that a text's glyphs lie on, in the order of its batches.
std::vector<TexturePtr> PagesOf(std::string_view text) {
    std::vector<TexturePtr> pages;
    for (auto& batch : TextLayout(text, {.size = 48}, TextLayout::kNoWrap).BuildMeshes({}, Color::Black())) {
        pages.push_back(std::move(batch.page));
    }
    return pages;
}

class GlyphPages : public UiTest {
protected:
    void Configure(EngineConfig& config) override { config.app.screenSize = {800, 600}; }

    Text& Write(const Rect& area, std::string_view text) {
        auto& shown = Panel(*root, area).AddComponent<Text>(std::string(text), 24, Color::Black());
        shown.SetWrapping(true);
        return shown;
    }
};

// A page of distance fields has one channel. Once full and on the device, neither it nor a page of emoji keeps its
// pixels, and what it draws again, as for a lost context, is what it held.
TEST_F(GlyphPages, AFullPageKeepsNoPixelsOnceOnTheDeviceAndDrawsThemAgainAlike) {
    Panel(*root, {0, 0, 800, 600});
    // More than a page of each: a full page of fields holds about 80 Han characters, one of emoji 16.
    for (const auto& [first, count, alphaOnly] : {std::tuple{U'\u4E00', 120, true}, {U'\U0001F600', 20, false}}) {
        auto& text = Write(kWritten, Characters(first, count));
        RunFrames();
        const std::vector<TexturePtr> pages = PagesOf(Characters(first, count));
        ASSERT_GE(pages.size(), 2U) << count;
        const TexturePtr& full = pages.front();
        EXPECT_EQ(full->IsAlphaOnly(), alphaOnly);
        ASSERT_TRUE(full->HasPixels());
        const AlphaBitmap alpha = alphaOnly ? full->Alpha() : AlphaBitmap();
        const Bitmap colour = alphaOnly ? Bitmap() : full->Pixels();

        const Bitmap shown = ReadScreen(kWritten);
        EXPECT_FALSE(full->HasPixels()) << count;
        EXPECT_TRUE(pages.back()->HasPixels()) << "the page that new glyphs go to is patched where it lies";
        if (alphaOnly) {
            EXPECT_EQ(full->RedrawnAlpha(), alpha);
        } else {
            EXPECT_EQ(full->Redrawn(), colour);
        }
        EXPECT_EQ(Differences(ReadScreen(kWritten), shown), 0) << "drawn again from the device's copy";

        // Emoji this large need a copy of their page at another size, drawn again from its glyphs.
        text.Object().SetActive(false);
        if (alphaOnly) continue;
        text.Object().SetActive(true);
        text.SetFontSize(60);
        RunFrames();
        EXPECT_GT(Colourful(ReadScreen(kWritten)), 3 * Colourful(shown));
        EXPECT_FALSE(full->HasPixels());
    }
}

// Far more text than the ceiling allows goes through one field while another stands still: the pages stay under the
// ceiling, the standing text keeps its page, and characters that were dropped are drawn again when they come back.
TEST_F(GlyphPages, WritingFarMoreThanTheCeilingStaysUnderItAndDrawsEveryLetter) {
    auto& cache = Static<GlyphCache>();
    constexpr std::size_t kFieldPage = 768 * 768;
    cache.ceiling = 12 * kFieldPage;
    Panel(*root, {0, 0, 800, 600});
    Write(kStanding, "Still standing: " + Characters(U'\uAC00', 30));
    auto& written = Write(kWritten, Characters(U'\u4E00', 100));
    RunFrames();
    const Bitmap standing = ReadScreen(kStanding), first = ReadScreen(kWritten);
    EXPECT_GT(Marked(first), 100 * 24 * 24 / 10) << "the first characters were drawn";

    std::size_t most = 0;
    // About 23 pages of fields and 6 of emoji, nearly three times the ceiling.
    for (int round = 1; round <= 24; ++round) {
        const int emoji = round / 4 - 1;
        written.SetText(round % 4 != 0 ? Characters(U'\u4E00' + round * 100, 100)
                        : emoji < 5    ? Characters(U'\U0001F600' + emoji * 16, 16)
                                       : Characters(U'\U0001F680', 16));
        RunFrames();
        const Bitmap shown = ReadScreen(kWritten);
        EXPECT_GT(Marked(shown), 16 * 24 * 24 / 10) << round;
        most = std::max(most, cache.Bytes());
        if (round % 6 == 0) {
            EXPECT_EQ(Differences(ReadScreen(kStanding), standing), 0) << round;
        }
    }
    EXPECT_LE(most, cache.ceiling);

    // Elsewhere on another page, a few edge pixels may round the other way.
    written.SetText(Characters(U'\u4E00', 100));
    RunFrames();
    EXPECT_LT(Differences(ReadScreen(kWritten), first), 20);
    EXPECT_EQ(Differences(ReadScreen(kStanding), standing), 0);
}

}  // namespace
