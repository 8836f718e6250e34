#include <iterator>
#include <random>

#include "engine/base/statics.h"
#include "engine/text/shape_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_runs.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using ReshapingTest = EngineTest;

const TextStyle kStyle{.size = 50, .alignment = {0, 1}};
const Rect kBox{0, 0, 1000, 1000};

std::string Times(int count, std::string_view text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

void ExpectSameRuns(const TextRuns& reached, const TextRuns& fresh) {
    ASSERT_EQ(reached.Glyphs().size(), fresh.Glyphs().size());
    for (std::size_t i = 0; i < fresh.Glyphs().size(); ++i) {
        const TextRuns::Glyph &a = reached.Glyphs()[i], &b = fresh.Glyphs()[i];
        ASSERT_TRUE(a.face == b.face && a.index == b.index && a.offset == b.offset && a.advance == b.advance &&
                    a.shift == b.shift)
            << "glyph " << i << " of " << fresh.Glyphs().size() << ": " << a.index << " at " << a.offset << " by "
            << a.advance << ", against " << b.index << " at " << b.offset << " by " << b.advance;
    }
    ASSERT_EQ(reached.Runs().size(), fresh.Runs().size());
    for (std::size_t i = 0; i < fresh.Runs().size(); ++i) {
        const TextRuns::Run &a = reached.Runs()[i], &b = fresh.Runs()[i];
        EXPECT_TRUE(a.begin == b.begin && a.end == b.end && a.level == b.level && a.firstGlyph == b.firstGlyph &&
                    a.endGlyph == b.endGlyph)
            << "run " << i;
    }
}

// Every quad that the layout draws, and every caret.
void ExpectSameLayout(const TextLayout& reached, const TextLayout& fresh, std::string_view text) {
    EXPECT_EQ(reached.Size(), fresh.Size());
    EXPECT_EQ(reached.LineCount(), fresh.LineCount());
    const auto a = reached.BuildMeshes(kBox, Color::White()), b = fresh.BuildMeshes(kBox, Color::White());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].page, b[i].page);
        ASSERT_EQ(a[i].mesh.vertices.size(), b[i].mesh.vertices.size());
        for (std::size_t j = 0; j < a[i].mesh.vertices.size(); ++j) {
            EXPECT_EQ(a[i].mesh.vertices[j].position, b[i].mesh.vertices[j].position) << "vertex " << j;
            EXPECT_EQ(a[i].mesh.vertices[j].uv, b[i].mesh.vertices[j].uv) << "vertex " << j;
        }
    }
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        EXPECT_EQ(reached.CaretAt(offset, kBox), fresh.CaretAt(offset, kBox)) << "caret at " << offset;
    }
}

// Lays out `after` just after `before`, which it may take glyphs from, and again with nothing kept.
void ExpectAsFromScratch(const std::string& before, const TextStyle& beforeStyle, const std::string& after,
                         const TextStyle& afterStyle, float wrapWidth = 600) {
    auto& kept = Static<ShapeCache>();
    kept.Clear();
    const TextLayout first(before, beforeStyle, wrapWidth);
    const TextRuns reachedRuns(after, afterStyle);
    kept.Clear();
    const TextLayout again(before, beforeStyle, wrapWidth);
    const TextLayout reached(after, afterStyle, wrapWidth);
    kept.Clear();
    const TextRuns freshRuns(after, afterStyle);
    kept.Clear();
    const TextLayout fresh(after, afterStyle, wrapWidth);
    ExpectSameRuns(reachedRuns, freshRuns);
    ExpectSameLayout(reached, fresh, after);
}

// Both ways: typed in, and taken out.
struct Change {
    std::string start, before, after, end;
};
const Change kChanges[] = {
    // Arabic letters join across the change, and the letter before it takes another form.
    {Times(6, "مرحبا بالعالم "), "", "ب", ""},
    {Times(6, "مرحبا بالعالم "), "", "ب", Times(6, " مرحبا بالعالم")},
    {Times(6, "مرحبا بالعالم "), "بب", "", Times(6, "بالعالم ")},
    {Times(6, "سلام "), "ل", "\u0640", Times(6, "سلام ")},
    {Times(4, "مرحبا "), "م", "م\u064E\u0651", "رحبا" + Times(4, " مرحبا")},
    // Indic vowel signs go before their consonant, and a reph after the next.
    {Times(5, "नमस्ते दुनिया "), "क", "कि", ""},
    {Times(5, "नमस्ते दुनिया "), "", "र्", "क" + Times(5, " नमस्ते दुनिया")},
    {Times(5, "নমস্কার "), "ক", "কে", Times(5, " নমস্কার")},
    {Times(5, "ಕನ್ನಡ "), "ಕ", "ಕ್ರ", Times(5, " ಕನ್ನಡ")},
    {Times(8, "สวัสดีครับ"), "ก", "กำ", Times(8, "สวัสดีครับ")},
    // Marks on the letter before the change, and a flood of them.
    {Times(8, "naive cafe "), "e", "e\u0301", Times(8, " naive cafe")},
    {Times(8, "Zalgo "), "o", "o\u0336\u0301\u0308\u0323", Times(8, " Zalgo")},
    {Times(40, "\u1B13" + Times(30, "\u1B44")), "", "a", ""},
    {Times(40, "\u1B13" + Times(30, "\u1B44")), "", "\u1B44", ""},
    {Times(40, "\u1B13" + Times(30, "\u1B44")), "", "\u1B13", Times(40, "\u1B13" + Times(30, "\u1B44"))},
    // Emoji sequences that grow by a joiner, a modifier or a second half of a flag.
    {Times(10, "😀👍 "), "👨‍👩‍👧", "👨‍👩‍👧‍👦", Times(10, " 😀👍")},
    {Times(10, "😀👍 "), "👍", "👍🏽", Times(10, " 😀👍")},
    {Times(10, "😀👍 "), "🇯", "🇯🇵", Times(10, " 😀👍")},
    {Times(10, "😀👍 "), "❤", "❤️", Times(10, " 😀👍")},
    // Right to left, alone and among Latin and digits.
    {Times(6, "שלום עולם "), "", "ם", ""},
    {Times(6, "abc שלום 123 "), "ש", "שׁ", Times(6, " abc שלום 123")},
    {Times(6, "abc שלום 123 "), "12", "1", Times(6, " abc שלום 123")},
    {"שלום " + Times(10, "abc "), "", "x", Times(10, " abc")},
    // In the middle of a plain sentence, and across the runs of two faces.
    {Times(6, "One day a little fox "), "found", "lost", Times(6, " a rainbow ribbon")},
    {Times(6, "One day a little fox "), "", "한국어", Times(6, " a rainbow ribbon")},
    {Times(6, "한국어 "), "", "字", Times(6, " 한국어")},
    {Times(6, "\u1100\u1161 "), "\u1100\u1161", "\u1100\u1161\u11A8", Times(6, " \u1100\u1161")},
    // Broken UTF-8 on the edge of the change.
    {Times(6, "plain words "), "\xe4", "\xe4\xb8", "\xadplain" + Times(6, " plain words")},
    {Times(6, "plain words "), "x", "\xe4", "\xb8\x80" + Times(6, " plain words")},
};

TEST_F(ReshapingTest, AChangedTextIsShapedAsIfFromScratch) {
    for (const Change& change : kChanges) {
        const std::string before = change.start + change.before + change.end,
                          after = change.start + change.after + change.end;
        SCOPED_TRACE(testing::PrintToString(change.before + " -> " + change.after));
        ExpectAsFromScratch(before, kStyle, after, kStyle);
        ExpectAsFromScratch(after, kStyle, before, kStyle);
    }
}

// Typing, pasting and deleting anywhere, whole characters or single bytes, in a text of many scripts.
TEST_F(ReshapingTest, RandomEditsShapeAsIfFromScratch) {
    const std::string pieces[] = {
        "Hello ",
        "مرحبا ",
        "بالعالم",
        "نمستے ",
        "नमस्ते ",
        "र्क",
        "ि",
        "সুন্দর ",
        "ಕನ್ನಡ",
        "สวัสดี",
        "ำ",
        "שָׁלוֹם ",
        "😀",
        "👨‍👩‍👧‍👦",
        "🏽",
        "🇯🇵",
        "\u200D",
        "\uFE0F",
        "e\u0301",
        "\u0336",
        "\u1B13\u1B44\u1B44",
        "한국어 ",
        "\u1100\u1161\u11A8",
        "字",
        "123 ",
        "(",
        ")",
        "\n",
        "\t",
        "\xe4\xb8",
        "\xad",
        "\xff",
        "မြန်မာ",
        "ខ្មែរ",
    };
    std::mt19937 random(7);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::string text;
    for (int i = 0; i < 30; ++i) text += pieces[pick(std::size(pieces))];
    auto& kept = Static<ShapeCache>();
    for (int edit = 0; edit < 300; ++edit) {
        const std::size_t at = pick(text.size() + 1);
        if (pick(2) == 0 || text.size() < 40) {
            text.insert(at, pieces[pick(std::size(pieces))]);
        } else {
            text.erase(at, 1 + pick(6));
        }
        SCOPED_TRACE(testing::PrintToString(text));
        SCOPED_TRACE(at);
        const TextRuns reached(text, kStyle);
        ShapeCache earlier = std::move(kept);
        kept.Clear();
        const TextRuns fresh(text, kStyle);
        kept = std::move(earlier);
        ExpectSameRuns(reached, fresh);
        if (HasFailure()) return;
    }
}

// Shaping is in ems: a text kept from one size and spacing is laid out again at another. Another font or language
// shapes again.
TEST_F(ReshapingTest, AnotherSizeSpacingFontOrLanguageLaysOutAsIfFromScratch) {
    const std::string text = "Mirabow 直 شلام שלום 😀 नमस्ते";
    TextStyle small = kStyle, spaced = kStyle, regular = kStyle;
    small.size = 23;
    spaced.characterSpacing = 0.15F;
    regular.font =
        std::make_shared<Font>("Regular", std::vector<Font::FaceName>{{"truetype/noto/NotoSans-Regular.ttf"}});
    for (const TextStyle* style : {&small, &spaced, &regular}) {
        ExpectAsFromScratch(text, kStyle, text, *style);
        ExpectAsFromScratch(text, kStyle, text + "a", *style);
    }
    const std::string han = "直 " + text;
    Font::SetLanguage("ja");
    const TextLayout japanese(han, kStyle);
    Font::SetLanguage("zh-Hans");
    const TextLayout chinese(han, kStyle);
    Static<ShapeCache>().Clear();
    ExpectSameLayout(chinese, TextLayout(han, kStyle), han);
    const auto firstUv = [](const TextLayout& layout) {
        return layout.BuildMeshes(kBox, Color::White()).at(0).mesh.vertices.at(0).uv;
    };
    EXPECT_NE(firstUv(japanese), firstUv(chinese));
}

// What is kept is the earlier text's runs away from the change: marked, they show where they went.
TEST_F(ReshapingTest, OnlyTheRunsAroundAChangeAreShapedAgain) {
    const std::string start = Times(6, "One day a little fox "), end = Times(6, " in the snow");
    const std::string korean = Times(4, " 한국어"), before = start + korean + "found" + korean + end,
                      after = start + korean + "lost" + korean + end;
    auto& kept = Static<ShapeCache>();
    kept.Clear();
    const TextRuns earlier(before, kStyle);
    kept.Clear();
    ShapeCache::Shaped marks{earlier.Glyphs(), earlier.Runs(), nullptr};
    for (TextRuns::Glyph& glyph : marks.glyphs) glyph.advance = -1;
    const ShapeCache::Entry marked{before, Font::Default(), Font::Language(),
                                   std::make_shared<const ShapeCache::Shaped>(std::move(marks))};
    const std::vector<TextRuns::Glyph> fresh = TextRuns(after, kStyle).Glyphs();

    const Reshaper reshaper(after, Font::Language(), {&marked});
    const TextRuns reached(after, kStyle);
    ASSERT_EQ(reached.Runs().size(), 5);
    std::size_t reused = 0;
    for (const TextRuns::Run& run : reached.Runs()) {
        const std::vector<TextRuns::Glyph> glyphs =
            reshaper.Shape(reached.Glyphs()[run.firstGlyph].face, run.begin, run.end, (run.level & 1) != 0);
        ASSERT_EQ(glyphs.size(), run.endGlyph - run.firstGlyph);
        // A blank joins the run before it.
        const bool far = run.end <= start.size() + 1 || run.begin >= after.size() - end.size();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const TextRuns::Glyph& wanted = fresh[run.firstGlyph + i];
            EXPECT_EQ(glyphs[i].offset, wanted.offset);
            EXPECT_EQ(glyphs[i].advance, far ? -1 : wanted.advance) << glyphs[i].offset;
            reused += glyphs[i].advance == -1 ? 1 : 0;
        }
    }
    EXPECT_GT(reused, start.size() + end.size() - 20);
}

// A box that fits its text lays it out at many sizes, and a player types into it.
TEST_F(ReshapingTest, TypingIntoAFloodKeepsItsLayout) {
    std::string flood;
    for (int i = 0; i < 99; ++i) flood += "\u1B13" + Times(30, "\u1B44");
    for (const float size : {50.0F, 31.5F, 20.25F}) {
        TextStyle sized = kStyle;
        sized.size = size;
        ExpectAsFromScratch(flood, kStyle, flood + "a", sized, 500);
        ExpectAsFromScratch(flood + "a", kStyle, flood, sized, 500);
    }
}

// Glyphs are placed only when asked for, however long after the text was laid out and whatever was laid out since;
// and meshes built again into the buffers of others hold only their own quads.
TEST_F(ReshapingTest, GlyphsPlacedLateAndMeshesBuiltAgainAreAsFromScratch) {
    const std::string text = "Once upon a time 🦊 found مرحبا a ribbon 🎀 in the snow";
    Static<ShapeCache>().Clear();
    const TextLayout late(text, kStyle, 500);
    for (const float size : {20.0F, 70.0F}) {
        TextStyle other = kStyle;
        other.size = size;
        EXPECT_GT(TextLayout(Times(3, "and then "), other, 300).Size().x, 0);
    }
    Static<ShapeCache>().Clear();
    ExpectSameLayout(late, TextLayout(text, kStyle, 500), text);

    std::vector<TextLayout::Batch> batches;
    TextLayout(Times(20, text), kStyle, 500).BuildMeshes(kBox, Color::White(), batches);
    ASSERT_GE(batches.size(), 2U);
    const TextLayout small("a 🎀", kStyle);
    small.BuildMeshes(kBox, Color::White(), batches);
    const std::vector<TextLayout::Batch> fresh = small.BuildMeshes(kBox, Color::White());
    ASSERT_EQ(batches.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(batches[i].page, fresh[i].page);
        EXPECT_EQ(batches[i].color, fresh[i].color);
        EXPECT_EQ(batches[i].mesh.vertices, fresh[i].mesh.vertices) << "batch " << i;
        EXPECT_EQ(batches[i].mesh.indices, fresh[i].mesh.indices) << "batch " << i;
    }
}

}  // namespace
