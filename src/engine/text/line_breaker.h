#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/face.h"
#include "engine/text/text_layout.h"

namespace engine {

// Shapes a text once and fills a layout with its lines.
class LineBreaker {
public:
    LineBreaker(std::string_view text, TextLayout& layout);

    void Break(float wrapWidth);

private:
    struct Shaped : Face::ShapedGlyph {
        Face* face;
        bool rightToLeft;
    };
    // Text of one face, one script and one direction, and its glyphs as they are seen from the left.
    struct Run {
        std::size_t begin, end;
        std::uint8_t level;  // of embedding: odd for right to left
        std::size_t firstGlyph, endGlyph;
    };

    void ShapeRuns();
    void Shape(Face* face, std::size_t begin, std::size_t end, std::uint8_t level);
    // Of the bytes from `begin` to `end`.
    float Width(std::size_t begin, std::size_t end) const { return penAt[end] - penAt[begin]; }
    std::size_t WithoutTrailingBlanks(std::size_t begin, std::size_t end) const;
    std::size_t LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end);

    std::string_view text;
    TextLayout& layout;
    std::vector<Shaped> glyphs;
    std::vector<Run> runs;
    std::vector<float> penAt;  // for each byte offset, on one endless line
};

}  // namespace engine
