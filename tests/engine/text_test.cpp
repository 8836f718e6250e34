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

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
    const struct {
        std::string text, roomFor, firstLine;
        bool splitsWord;
    } cases[] = {
        {"one two three", "one two thr", "one two ", false},  {"one\ntwo", "one two", "one\n", false},
        {"인형을 꾸며요", "인형을 꾸며", "인형을 ", false},   {"今日は晴れ。明日", "今日は晴れ", "今日は晴", false},
        {"Supercalifragile", "Supercali", "Supercali", true},
    };
    for (const auto& c : cases) {
        const TextLayout layout(c.text, kStyle, WidthOf(c.roomFor) + 1);
        ASSERT_EQ(layout.LineCount(), 2) << c.text;
        EXPECT_EQ(layout.OffsetAt({0, 0}, kBox), c.firstLine.size()) << c.text;
        EXPECT_EQ(layout.SplitsWord(), c.splitsWord) << c.text;
    }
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

}  // namespace
