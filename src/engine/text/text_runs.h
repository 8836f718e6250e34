#pragma once

#include <unicode/ubidi.h>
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

class Reshaper;

// ICU's boundaries in a UTF-8 text, as byte offsets. Its iterators are slow to make, so they are kept.
class Boundaries {
public:
    Boundaries(UBreakIteratorType type, const std::string& language, std::string_view text);

    std::size_t After(std::size_t offset);
    std::size_t Before(std::size_t offset);
    bool IsBoundary(std::size_t offset);
    // Whether the boundary that `After` found last is a line break that the text asks for.
    bool IsMandatory() const;

private:
    UErrorCode status = U_ZERO_ERROR;
    bool found = false;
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
    };
    // Text of one face, one script and one direction, and its glyphs as they are seen from the left.
    struct Run {
        std::size_t begin, end;
        std::uint8_t level;  // of embedding: odd for right to left
        std::size_t firstGlyph, endGlyph;
    };

    // Of one direction, from the left: where a line's text goes.
    struct Stretch {
        std::size_t begin, end;
        bool rightToLeft;
    };

    TextRuns(std::string_view text, const TextStyle& style);

    // Of the paragraph around the byte at `offset`.
    bool RightToLeftAt(std::size_t offset) const;
    // The bytes from `begin` to `end`, a line inside one paragraph, as the bidirectional algorithm orders them, from
    // the left. Blanks at the line's end take the paragraph's direction.
    std::vector<Stretch> InVisualOrder(std::size_t begin, std::size_t end) const;

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::vector<Run>& Runs() const { return runs; }
    // Of the bytes from `begin` to `end`.
    float Width(std::size_t begin, std::size_t end) const { return penAt[end] - penAt[begin]; }

private:
    void OrderParagraphs();
    void ShapeRuns(const TextStyle& style);
    void Shape(const Reshaper& reshaper, Face* face, std::size_t begin, std::size_t end, std::uint8_t level);

    std::string_view text;
    std::vector<Glyph> glyphs;
    std::vector<Run> runs;
    std::vector<float> penAt;  // for each byte offset
    // Where some paragraph runs right to left: the text in UTF-16 for ICU, which keeps pointing into it; for each byte
    // offset the first unit of the character it falls in, and for each unit the byte offset of its character.
    std::u16string units;
    std::vector<int32_t> unitAt;
    std::vector<std::size_t> offsetOfUnit;
    icu::LocalUBiDiPointer paragraphs;  // none when all runs left to right
};

}  // namespace engine
