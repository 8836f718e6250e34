#pragma once

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/umachine.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>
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
    struct Paragraphs;
    // What a text is at every size: its glyphs in ems, in runs, and the directions of its paragraphs. Texts that are
    // kept share it, so that laying one out again copies none of it.
    struct Shaped {
        std::vector<Glyph> glyphs;
        std::vector<Run> runs;
        std::shared_ptr<const Paragraphs> paragraphs;  // none when all runs left to right
        // The offsets that glyphs stand at, each once and in order; for each, where its glyphs' advances start in
        // `advances`, which holds them in ems in the order they were shaped. Made by `IndexAdvances`.
        std::vector<std::size_t> glyphOffsets, advancesFrom;
        std::vector<float> advances;

        void IndexAdvances();
    };

    TextRuns(std::string text, const TextStyle& style);

    const std::string& Text() const { return text; }
    // Whether they are what that text and style make, in the language of the moment.
    bool AreOf(std::string_view text, const TextStyle& style) const;
    // Of the paragraph around the byte at `offset`.
    bool RightToLeftAt(std::size_t offset) const;
    // The bytes from `begin` to `end`, a line inside one paragraph, as the bidirectional algorithm orders them, from
    // the left. Blanks at the line's end take the paragraph's direction.
    std::vector<Stretch> InVisualOrder(std::size_t begin, std::size_t end) const;

    const std::vector<Glyph>& Glyphs() const { return shaped->glyphs; }
    const std::vector<Run>& Runs() const { return shaped->runs; }
    float Size() const { return size; }
    // How far a glyph moves the pen at the text's size, with its spacing.
    float Advance(const Glyph& glyph) const {
        return (glyph.advance > 0 ? glyph.advance + spacing : glyph.advance) * size;
    }
    // Of the bytes from `begin` to `end`.
    float Width(std::size_t begin, std::size_t end) const { return PenBefore(end) - PenBefore(begin); }

private:
    std::shared_ptr<const Paragraphs> OrderParagraphs() const;
    std::shared_ptr<const Shaped> ShapeRuns() const;
    float PenBefore(std::size_t offset) const;

    std::string text;
    FontPtr font;
    std::string language;
    float size, spacing;
    std::shared_ptr<const Shaped> shaped;
    std::vector<float> penAfter;  // the glyphs at each of the offsets that they stand at, at the text's size
};

}  // namespace engine
