#pragma once

#include <unicode/ubrk.h>
#include <unicode/umachine.h>
#include <unicode/utext.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/face.h"
#include "engine/text/text_layout.h"

namespace engine {

// ICU's boundaries in a UTF-8 text, as byte offsets. Its iterators are slow to make, so they are kept.
class Boundaries {
public:
    Boundaries(UBreakIteratorType type, const std::string& language, std::string_view text);

    std::size_t After(std::size_t offset);
    std::size_t Before(std::size_t offset);

private:
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer source;
    std::size_t length;
    UBreakIterator* iterator;
};

// The character at `offset`, which moves past it; a broken byte sequence reads as U+FFFD.
UChar32 CharacterAt(std::string_view text, std::size_t& offset);

// A text shaped once, in runs of one face, one script and one direction, and laid on one endless line.
class TextRuns {
public:
    struct Glyph : Face::ShapedGlyph {
        Face* face;
        bool rightToLeft;
    };
    // Text of one face, one script and one direction, and its glyphs as they are seen from the left.
    struct Run {
        std::size_t begin, end;
        std::uint8_t level;  // of embedding: odd for right to left
        std::size_t firstGlyph, endGlyph;
    };

    TextRuns(std::string_view text, const TextStyle& style);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::vector<Run>& Runs() const { return runs; }
    // Of the bytes from `begin` to `end`.
    float Width(std::size_t begin, std::size_t end) const { return penAt[end] - penAt[begin]; }

private:
    void ShapeRuns(const TextStyle& style);
    void Shape(Face* face, std::size_t begin, std::size_t end, std::uint8_t level);

    std::string_view text;
    std::vector<Glyph> glyphs;
    std::vector<Run> runs;
    std::vector<float> penAt;  // for each byte offset
};

}  // namespace engine
