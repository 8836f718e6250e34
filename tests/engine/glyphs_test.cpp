#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/render/glyph_field.h"
#include "engine/text/face.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::HasSubstr;
using GlyphsTest = EngineTest;

// FreeType's own distance field of the glyph's coverage bitmap, bottom row first as in a Bitmap, and its place in ems.
struct Reference {
    std::vector<std::uint8_t> values;
    int width = 0, height = 0;
    Rect bounds;
};

class FreeTypeFields {
public:
    FreeTypeFields() {
        FT_Init_FreeType(&library);
        const FT_Int spread = kGlyphSpread;
        FT_Property_Set(library, "bsdf", "spread", &spread);
    }
    FreeTypeFields(const FreeTypeFields&) = delete;
    FreeTypeFields& operator=(const FreeTypeFields&) = delete;
    ~FreeTypeFields() { FT_Done_FreeType(library); }

    Reference Draw(const std::string& path, int index, unsigned glyph) {
        FT_Face face = nullptr;
        Reference reference;
        if (FT_New_Face(library, path.c_str(), index, &face) != 0) return reference;
        FT_Set_Pixel_Sizes(face, 0, kGlyphTexelsPerEm);
        const FT_GlyphSlot slot = face->glyph;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0) {
            reference.width = static_cast<int>(slot->bitmap.width);
            reference.height = static_cast<int>(slot->bitmap.rows);
            for (int y = reference.height - 1; y >= 0; --y) {
                const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
                reference.values.insert(reference.values.end(), row, row + reference.width);
            }
            const Vector2 corner(slot->bitmap_left, slot->bitmap_top - reference.height);
            const Vector2 size(reference.width, reference.height);
            reference.bounds = Rect::FromCorners(corner / 64.0F, (corner + size) / 64.0F);
        }
        FT_Done_Face(face);
        return reference;
    }

private:
    FT_Library library = nullptr;
};

// Glyphs look as they did when FreeType made their fields: the distance that each texel holds differs little from
// FreeType's where drawing reads it, from a little inside the edge out to the widest outline.
TEST_F(GlyphsTest, FieldsMatchFreeTypesOwnWhereTheyAreDrawn) {
    const struct {
        std::string file;
        int index;
        std::string text;
    } faces[] = {
        {"opentype/noto/NotoSansCJK-Bold.ttc", 1, "永鬱龍書今日は晴れ简体繁體인형을꾸며요Aa&@"},
        {"truetype/noto/NotoSans-Bold.ttf", 0, "AaBgQ&@%Mirabow0123Жφ"},
        {"truetype/noto/NotoSans-Regular.ttf", 0, "Mirabowilj%sxyz"},
    };
    constexpr float kTexelsPerValue = kGlyphSpread / 128.0F;
    FreeTypeFields freeType;
    for (const auto& wanted : faces) {
        const Face* face = Face::Open(wanted.file, wanted.index);
        ASSERT_NE(face, nullptr) << wanted.file;
        double sum = 0, worst = 0;
        std::size_t compared = 0, far = 0;
        for (const Face::ShapedGlyph& glyph : face->Shape(wanted.text, 0, wanted.text.size(), "ja")) {
            const Face::Field field = face->DrawField(glyph.index);
            const Reference reference = freeType.Draw(face->Path(), wanted.index, glyph.index);
            ASSERT_EQ(field.pixels.width, reference.width) << wanted.file << " " << glyph.index;
            ASSERT_EQ(field.pixels.height, reference.height) << wanted.file << " " << glyph.index;
            EXPECT_EQ(field.bounds.Min(), reference.bounds.Min()) << wanted.file << " " << glyph.index;
            EXPECT_EQ(field.bounds.Max(), reference.bounds.Max()) << wanted.file << " " << glyph.index;
            for (std::size_t i = 0; i < reference.values.size(); ++i) {
                const float inside = (static_cast<float>(reference.values[i]) - 128) * kTexelsPerValue;
                if (inside > 2 || inside < -8) continue;
                const double off =
                    std::abs(static_cast<float>(field.pixels.pixels[i].a) - reference.values[i]) * kTexelsPerValue;
                sum += off;
                worst = std::max(worst, off);
                far += off > 0.4 ? 1 : 0;
                ++compared;
            }
        }
        ASSERT_GT(compared, 1000) << wanted.file;
        // In texels.
        const double mean = sum / static_cast<double>(compared);
        const double farShare = static_cast<double>(far) / static_cast<double>(compared);
        EXPECT_LT(mean, 0.1) << wanted.file;
        EXPECT_LT(farShare, 0.01) << wanted.file;
        EXPECT_LT(worst, 1.25) << wanted.file;
    }
}

// Threads that draw the same faces at once each get a FreeType face of their own, and the fields come out as they do
// one at a time.
TEST_F(GlyphsTest, FieldsDrawnOnManyThreadsAtOnceAreThoseDrawnOneByOne) {
    const std::string text = "永鬱龍書今日は晴れ인형을꾸며요AaBgQ&@%";
    std::vector<std::pair<const Face*, unsigned>> glyphs;
    for (const auto& [file, index] : std::vector<std::pair<std::string, int>>{{"opentype/noto/NotoSansCJK-Bold.ttc", 1},
                                                                              {"truetype/noto/NotoSans-Bold.ttf", 0}}) {
        const Face* face = Face::Open(file, index);
        ASSERT_NE(face, nullptr) << file;
        for (const Face::ShapedGlyph& glyph : face->Shape(text, 0, text.size(), "ko")) {
            for (int i = 0; i < 4; ++i) glyphs.emplace_back(face, glyph.index);
        }
    }
    std::vector<Face::Field> together(glyphs.size());
    ParallelFor(glyphs.size(), [&](std::size_t i) { together[i] = glyphs[i].first->DrawField(glyphs[i].second); });
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Face::Field alone = glyphs[i].first->DrawField(glyphs[i].second);
        ASSERT_GT(alone.pixels.width, 0) << i;
        EXPECT_TRUE(together[i].pixels == alone.pixels) << i;
    }
}

std::vector<std::string> Warnings(const std::vector<LogLine>& log) {
    std::vector<std::string> warnings;
    for (const LogLine& line : log) {
        if (line.type == LogType::Warning) warnings.push_back(line.message);
    }
    return warnings;
}

const TextStyle kStyle{.size = 50};

// With a configuration that lists no fonts, the machine's fonts are gone: what the game's own fonts lack, emoji
// among them, is drawn as boxes, and each of the two is said once.
TEST_F(GlyphsTest, AnEmptyFontconfigAndNoColourFontWarnOnceAndTextGoesOn) {
    std::ofstream(folder / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const char* before = std::getenv("FONTCONFIG_FILE");
    const std::string kept = before ? before : "";
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
    Restart();
    log.clear();
    for (const std::string text : {"สวัสดี שלום 😀", "ครับ 😎 שָׁלוֹם"}) {
        const TextLayout layout(text, kStyle);
        EXPECT_TRUE(layout.HasMissingGlyph()) << text;
        EXPECT_FALSE(layout.BuildMeshes({0, 0, 1000, 1000}, Color::White()).empty()) << text;
    }
    EXPECT_FALSE(TextLayout("Mirabow 인형", kStyle).HasMissingGlyph());
    if (before) {
        setenv("FONTCONFIG_FILE", kept.c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
    EXPECT_THAT(Warnings(log), testing::UnorderedElementsAre(HasSubstr("fontconfig knows no fonts"),
                                                             HasSubstr("No font of colour pictures")));
}

// A font file of one table: enough to be read for its glyphs' number, but not to be drawn.
std::string FontOfNothingButItsGlyphCount() {
    std::string file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) file += static_cast<char>((value >> shift) & 0xFF);
    };
    put(0x00010000, 4);  // TrueType outlines
    put(1, 2);           // tables
    put(16, 2);
    put(0, 2);
    put(0, 2);
    file += "maxp";
    put(0, 4);   // its checksum
    put(28, 4);  // where it starts
    put(6, 4);   // its length
    put(0x00005000, 4);
    put(5, 2);  // glyphs
    return file;
}

TEST_F(GlyphsTest, AFaceFreeTypeCannotOpenWarnsOnceAndItsGlyphsAreBlank) {
    std::ofstream(folder / "broken.ttf", std::ios::binary) << FontOfNothingButItsGlyphCount();
    const TextStyle style{
        .font = std::make_shared<Font>("Broken", std::vector<Font::FaceName>{{folder / "broken.ttf"}}), .size = 50};
    log.clear();
    for (int i = 0; i < 2; ++i) {
        // The character that no font has takes the broken face's mark for a missing glyph; the letter comes from the
        // machine's fonts.
        const TextLayout layout("\U000F0000a", style);
        EXPECT_TRUE(layout.HasMissingGlyph());
        EXPECT_FALSE(layout.BuildMeshes({0, 0, 1000, 1000}, Color::White()).empty());
    }
    const Face* face = Face::Open(folder / "broken.ttf", 0);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->DrawField(0).pixels.width, 0);
    EXPECT_THAT(Warnings(log), testing::ElementsAre(HasSubstr("FreeType cannot open it")));
}

}  // namespace
