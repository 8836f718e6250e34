#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/glyph_field.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using TextLayoutTest = EngineTest;

const TextStyle kStyle{.size = 50, .alignment = {0, 1}};
const Rect kBox{0, 0, 1000, 1000};

float WidthOf(std::string_view text) {
    return TextLayout(text, kStyle).Size().x;
}

// The quads of a text laid out in kBox: of distance fields, and of colour pictures.
struct Quads {
    std::vector<Rect> letters, pictures;
};
Quads QuadsOf(const TextLayout& layout) {
    Quads quads;
    for (const auto& batch : layout.BuildMeshes(kBox, Color::White())) {
        const auto& vertices = batch.mesh.vertices;
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            Vector2 min = vertices[i].position, max = min;
            for (std::size_t corner = 1; corner < 4; ++corner) {
                min = glm::min(min, vertices[i + corner].position);
                max = glm::max(max, vertices[i + corner].position);
            }
            (batch.color ? quads.pictures : quads.letters).push_back(Rect::FromCorners(min, max));
        }
    }
    return quads;
}

// Where the caret stands before each of those characters, from the left.
std::vector<float> CaretsBefore(const TextLayout& layout, std::string_view text,
                                const std::vector<std::string>& characters) {
    std::vector<float> x;
    x.reserve(characters.size());
    for (const std::string& character : characters) x.push_back(layout.CaretAt(text.find(character), kBox).x);
    return x;
}

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
    const struct {
        std::string text, roomFor, firstLine;
        bool splitsWord;
    } cases[] = {
        {"one two three", "one two thr", "one two ", false},
        {"one\ntwo", "one two", "one\n", false},
        {"인형을 꾸며요", "인형을 꾸며", "인형을 ", false},
        {"今日は晴れ。明日", "今日は晴れ", "今日は晴", false},
        {"Supercalifragile", "Supercali", "Supercali", true},
        // Every blank hangs past the end of its line; a tab is one.
        {"今日は\u3000明日", "今日は", "今日は\u3000", false},
        {"one\u2003two", "two", "one\u2003", false},
        {"one\u205Ftwo", "two", "one\u205F", false},
        {"one\ttwo", "two", "one\t", false},
        // Every mandatory break breaks, and a CR LF pair is one.
        {"one\r\ntwo", "one two", "one\r\n", false},
        {"one\rtwo", "one two", "one\r", false},
        {"one\u0085two", "one two", "one\u0085", false},
        {"one\u2028two", "one two", "one\u2028", false},
        {"one\u2029two", "one two", "one\u2029", false},
        {"one\vtwo", "one two", "one\v", false},
        // Of two lines, the second is no stub of one or two characters and their punctuation where a better break
        // exists.
        {"しゃしんを シェアできませんでした。", "しゃしんを シェアできませんでし", "しゃしんを ", false},
        {"畫面上放不下更多娃娃了，先刪掉一個吧！", "畫面上放不下更多娃娃了，先刪掉一", "畫面上放不下更多娃娃了，",
         false},
        {"写真をシェアしよう", "写真をシェアしよ", "写真を", false},
        {"今日は", "今日", "今日", false},
        // A word after a blank is no stub.
        {"Tap to pick it", "Tap to pick", "Tap to pick ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const TextLayout layout(c.text, kStyle, WidthOf(c.roomFor) + 1);
        EXPECT_EQ(layout.LineCount(), 2);
        EXPECT_EQ(layout.OffsetAt({0, 0}, kBox), c.firstLine.size());
        EXPECT_EQ(layout.SplitsWord(), c.splitsWord);
    }
}

// A line ends before its break, which draws nothing; a tab is drawn as a blank.
TEST_F(TextLayoutTest, ABreakEndsItsLineAndDrawsNothing) {
    for (const std::string lineBreak : {"\n", "\r\n", "\r", "\u0085", "\u2028", "\u2029", "\v", "\f"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        const TextLayout layout("one" + lineBreak + "two", kStyle);
        EXPECT_EQ(QuadsOf(layout).letters.size(), 6);
        EXPECT_FALSE(layout.HasMissingGlyph());
        EXPECT_NEAR(layout.Size().x, std::max(WidthOf("one"), WidthOf("two")), 0.5);
        EXPECT_EQ(layout.OffsetAt({kBox.width, kBox.Max().y - 1}, kBox), 3);
    }
    EXPECT_NEAR(WidthOf("one\ttwo"), WidthOf("one two"), 0.01);
}

TEST_F(TextLayoutTest, TheDefaultFontCoversEveryLanguageAndBadBytesDoNoHarm) {
    EXPECT_FALSE(TextLayout("한국어 português 繁體 简体 ひらがな русский Tiếng Việt ¿ñ? ♥", kStyle).HasMissingGlyph());
    EXPECT_TRUE(TextLayout("\U000F0000", kStyle).HasMissingGlyph());
    EXPECT_FALSE(TextLayout("a\xff\xc3 \xe4\xb8", kStyle, 1).BuildMeshes(kBox, Color::White()).empty());
}

TEST_F(TextLayoutTest, HanCharactersTakeTheFormOfTheLanguage) {
    const auto glyphPlace = [](const char* language) {
        Font::SetLanguage(language);
        return TextLayout("直", kStyle).BuildMeshes(kBox, Color::White()).at(0).mesh.vertices.at(0).uv;
    };
    EXPECT_NE(glyphPlace("ja"), glyphPlace("zh-Hans"));
}

TEST_F(TextLayoutTest, TheCaretStepsOverWholeCharacters) {
    const std::string text = "ae\u0301한";
    EXPECT_EQ(NextCharacter(text, 1), 4);
    EXPECT_EQ(PreviousCharacter(text, text.size()), 4);
    const TextLayout layout(text, kStyle);
    for (std::size_t offset : {0, 1, 4, 7})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset, kBox).Center(), kBox), offset);
}

// Each is one picture, and one step of the caret.
TEST_F(TextLayoutTest, AnEmojiSequenceIsOnePictureInColour) {
    const std::string sequences[] = {
        "😀",
        "⭐",
        "❤️",
        "👍🏽",
        "👨‍👩‍👧‍👦",
        "🇯🇵",
        "🏴󠁧󠁢󠁳󠁣󠁴󠁿",
        "1️⃣",
        "#️⃣",
        "🧑🏿‍🚀",
        "👩‍❤️‍👨",
    };
    for (const std::string& sequence : sequences) {
        const std::string text = "a" + sequence + "b";
        const TextLayout layout(text, kStyle);
        const Quads quads = QuadsOf(layout);
        EXPECT_EQ(quads.pictures.size(), 1) << sequence;
        EXPECT_EQ(quads.letters.size(), 2) << sequence;
        EXPECT_FALSE(layout.HasMissingGlyph()) << sequence;
        EXPECT_EQ(NextCharacter(text, 1), 1 + sequence.size()) << sequence;
        EXPECT_EQ(PreviousCharacter(text, 1 + sequence.size()), 1) << sequence;
        EXPECT_LT(layout.CaretAt(1, kBox).x, layout.CaretAt(1 + sequence.size(), kBox).x) << sequence;
    }
    // Asked to be text, a heart stays a letter.
    EXPECT_EQ(QuadsOf(TextLayout("♥ ❤︎", kStyle)).pictures.size(), 0);
}

// Fancy-text makers strike and underline letters with marks that the first face lacks: the face that has the whole
// cluster draws it, the mark on its letter.
TEST_F(TextLayoutTest, CombiningMarksSitOnTheirLetters) {
    const char* const marks[] = {"\u0336", "\u0335", "\u0338", "\u0332", "\u0333",
                                 "\u0331", "\u0301", "\u0308", "\u030C", "\u0323"};
    for (const std::string letter : {"s", "u", "q", "A", "д", "Ж", "λ", "Ω"}) {
        for (const std::string mark : marks) {
            const std::string cluster = letter + mark;
            SCOPED_TRACE(testing::PrintToString(cluster));
            const TextLayout layout(cluster + cluster, kStyle);
            EXPECT_FALSE(layout.HasMissingGlyph());
            EXPECT_LT(layout.Size().x, 2.3F * WidthOf(letter));
            EXPECT_EQ(layout.LineCount(), 1);
            // Over, under or through its own letter, and not the one after it: an overlay may reach halfway into
            // that, as fonts draw it.
            const float end = WidthOf(cluster) + 0.1F * kStyle.size;
            EXPECT_EQ(std::ranges::count_if(QuadsOf(TextLayout(cluster + "mm", kStyle)).letters,
                                            [end](const Rect& quad) { return quad.Center().x > end; }),
                      2);
        }
    }
    // Every mark of the basic block, after a Latin letter.
    int missing = 0;
    for (char32_t mark = 0x300; mark <= 0x36F; ++mark) {
        std::string text = "s";
        text += static_cast<char>(0xC0 | (mark >> 6));
        text += static_cast<char>(0x80 | (mark & 0x3F));
        missing += TextLayout(text, kStyle).HasMissingGlyph() ? 1 : 0;
    }
    EXPECT_EQ(missing, 0);
}

// Marks that a face puts in one place are each drawn there once, and those of a kind that pile up at the edge of their
// line are drawn as one: a letter with 30 draws no more than one with 10.
TEST_F(TextLayoutTest, MarksInOnePlaceAreDrawnOnce) {
    const auto times = [](int count, const std::string& mark) {
        std::string text;
        for (int i = 0; i < count; ++i) text += mark;
        return text;
    };
    for (const std::string& text : {"m" + times(30, "\u20dd"), "\u0f40" + times(30, "\u0f71"),
                                    "a" + times(30, "\u0301"), "e" + times(30, "\u0323") + "f"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::vector<Rect> quads = QuadsOf(TextLayout(text, kStyle)).letters;
        int again = 0;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const float apart =
                    glm::length(quads[i].Center() - quads[j].Center()) + std::abs(quads[i].width - quads[j].width);
                again += apart < 0.01F ? 1 : 0;
            }
        }
        EXPECT_EQ(again, 0) << "of " << quads.size() << " quads";
    }
    for (const auto& [letter, mark] : std::vector<std::pair<std::string, std::string>>{
             {"\u0e01", "\u0e31"}, {"\u0e01", "\u0e47"}, {"a", "\u0301"}, {"e", "\u0323"}, {"\u0f40", "\u0f71"}}) {
        SCOPED_TRACE(testing::PrintToString(letter + mark));
        EXPECT_EQ(QuadsOf(TextLayout(letter + times(30, mark), kStyle)).letters.size(),
                  QuadsOf(TextLayout(letter + times(10, mark), kStyle)).letters.size());
    }
}

// Scripts that none of the default font's files have come from the machine's other fonts, shaped as a whole.
TEST_F(TextLayoutTest, EveryInstalledScriptIsDrawn) {
    for (const std::string text : {"สวัสดีครับ", "שָׁלוֹם", "नमस्ते दुनिया", "مرحبا بالعالم", "ᎣᏏᏲ", "𝔸𝕓𝕔"}) {
        const TextLayout layout(text, kStyle);
        EXPECT_FALSE(layout.HasMissingGlyph()) << text;
        EXPECT_FALSE(QuadsOf(layout).letters.empty()) << text;
    }
    // Arabic letters join: the word is narrower than its letters apart.
    EXPECT_LT(WidthOf("بببب"), 4 * WidthOf("ب"));

    // A font's own faces come first, and the machine's fill in after them.
    const TextStyle regular{
        .font = std::make_shared<Font>("Regular", std::vector<Font::FaceName>{{"truetype/noto/NotoSans-Regular.ttf"}}),
        .size = kStyle.size};
    EXPECT_LT(TextLayout("Mirabow", regular).Size().x, WidthOf("Mirabow"));
    EXPECT_FALSE(TextLayout("Mirabow שלום 한국어", regular).HasMissingGlyph());
}

TEST_F(TextLayoutTest, RightToLeftRunsReadFromTheRightAmongLatinAndDigits) {
    const std::string text = "abc שלום 123 de";
    const TextLayout layout(text, kStyle);
    const std::vector<float> x = CaretsBefore(layout, text, {"a", "b", "1", "2", "3", "ם", "ו", "ל", "ש", "d"});
    EXPECT_TRUE(std::ranges::is_sorted(x)) << testing::PrintToString(x);
    EXPECT_LT(x[4], x[5]);

    const std::string arabic = "مرحبا 42";
    const TextLayout right(arabic, kStyle);
    const std::vector<float> y = CaretsBefore(right, arabic, {"4", "2", "ا", "ب", "ح", "ر", "م"});
    EXPECT_TRUE(std::ranges::is_sorted(y)) << testing::PrintToString(y);
    // The caret still finds each letter again.
    for (const std::size_t offset : {arabic.find("ر"), arabic.find('4')})
        EXPECT_EQ(right.OffsetAt(right.CaretAt(offset, kBox).Center(), kBox), offset);
}

// A right-to-left paragraph starts at the right of each of its lines and ends at their left, wherever its Latin words
// and numbers stand; taps beyond either side find those ends.
TEST_F(TextLayoutTest, RightToLeftLinesStartAtTheRightAndEndAtTheLeft) {
    const struct {
        std::string text;
        float wrapWidth;
        std::vector<std::string> lines;
        std::string directions;  // of each line, R or L
    } cases[] = {
        {"שלום", TextLayout::kNoWrap, {"שלום"}, "R"},
        {"مرحبا", TextLayout::kNoWrap, {"مرحبا"}, "R"},
        {"שלום abc 123", TextLayout::kNoWrap, {"שלום abc 123"}, "R"},
        {"123 שלום", TextLayout::kNoWrap, {"123 שלום"}, "R"},
        {"שלום עולם ומלואו", WidthOf("שלום עולם") + 1, {"שלום עולם ", "ומלואו"}, "RR"},
        {"abc שלום עולם", WidthOf("abc שלום") + 1, {"abc שלום ", "עולם"}, "LL"},
        {"abc\nשלום", TextLayout::kNoWrap, {"abc\n", "שלום"}, "LR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout(c.text, kStyle, c.wrapWidth);
        ASSERT_EQ(layout.LineCount(), std::ssize(c.lines));
        std::size_t begin = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(c.lines[i]);
            const std::string& line = c.lines[i];
            const bool rightToLeft = c.directions[i] == 'R';
            const bool wraps = i + 1 < c.lines.size() && !line.ends_with('\n');
            const std::size_t end = begin + line.size() - (line.ends_with('\n') ? 1 : 0);
            const float right = WidthOf(line.substr(0, line.find_last_not_of(" \n") + 1));
            const float y = layout.CaretAt(begin, kBox).Center().y;
            EXPECT_NEAR(layout.CaretAt(begin, kBox).x, rightToLeft ? right : 0, 0.5);
            EXPECT_EQ(layout.OffsetAt({rightToLeft ? right + 20 : -20, y}, kBox), begin);
            // The end of a wrapped line is the start of the next: a tap beyond it stops before its trailing blank.
            EXPECT_EQ(layout.OffsetAt({rightToLeft ? -20 : right + 20, y}, kBox), wraps ? end - 1 : end);
            if (!wraps) {
                EXPECT_NEAR(layout.CaretAt(end, kBox).x, rightToLeft ? 0 : right, 0.5);
            }
            begin += line.size();
        }
    }
}

// They hang at the left, where the line ends, and the letters are aligned without them.
TEST_F(TextLayoutTest, TrailingBlanksOfARightToLeftLineHangAtItsLeft) {
    const TextStyle centred{.size = kStyle.size};
    const std::string word = "שלום", text = word + "   ";
    const TextLayout layout(text, centred), alone(word, centred);
    const std::vector<Rect> letters = QuadsOf(layout).letters, without = QuadsOf(alone).letters;
    ASSERT_EQ(letters.size(), without.size());
    for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_NEAR(letters[i].x, without[i].x, 0.01);
    const float left = (kBox.width - alone.Size().x) / 2;
    EXPECT_NEAR(layout.CaretAt(word.size(), kBox).x, left, 0.5);
    EXPECT_LT(layout.CaretAt(text.size(), kBox).x, left - 20);
    EXPECT_EQ(layout.OffsetAt({left - 100, kBox.Center().y}, kBox), text.size());
}

TEST_F(TextLayoutTest, ACharacterNoFontHasIsOneBoxInItsPlace) {
    const std::string missing = "\U000F0000";
    const TextLayout layout("a" + missing + "b", kStyle);
    EXPECT_TRUE(layout.HasMissingGlyph());
    EXPECT_EQ(QuadsOf(layout).letters.size(), 3);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_NEAR(layout.Size().x, WidthOf("a") + WidthOf(missing) + WidthOf("b"), 0.5);
    EXPECT_GT(WidthOf(missing), 10);
}

// The ink of every glyph lies in the text's own box, whatever a player types.
TEST_F(TextLayoutTest, FloodsOfMarksEmojiAndScriptsStayInTheirBox) {
    std::string marks = "a", emoji, scripts = "Aa 가 字 ж ك ש ก क ক ம ಕ ሀ ა Ա ᎠᏏ ꕙ ߞ ⴰ 𝔸 ∑ ♞ ☃ 😀 🇫🇷 ";
    for (int i = 0; i < 100; ++i) marks += "\u0301";
    for (int i = 0; i < 100; ++i) emoji += "😀";
    const float spread = kStyle.size * kGlyphSpread / kGlyphTexelsPerEm;
    const std::string manyScripts = scripts + scripts + scripts;
    for (const std::string& text : {marks, emoji, manyScripts}) {
        for (const float wrapWidth : {TextLayout::kNoWrap, 400.0F}) {
            const TextLayout layout(text, kStyle, wrapWidth);
            const Rect box = Rect::FromCorners({0, kBox.Max().y - layout.Size().y}, {layout.Size().x, kBox.Max().y});
            const Rect room = box.Inset({-spread - 2, -spread - 2, -spread - 2, -spread - 2});
            EXPECT_LE(layout.Size().x, wrapWidth);
            const Quads quads = QuadsOf(layout);
            for (const auto* list : {&quads.letters, &quads.pictures}) {
                for (const Rect& quad : *list) {
                    ASSERT_TRUE(room.Contains(quad.Min()) && room.Contains(quad.Max() - 0.01F))
                        << text.substr(0, 12) << " at " << wrapWidth << ": " << quad.x << " " << quad.y << " "
                        << quad.width << " " << quad.height;
                }
            }
        }
    }
}

}  // namespace
