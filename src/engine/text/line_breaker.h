#pragma once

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
    };

    void ShapeRuns();
    // Of the bytes from `begin` to `end`.
    float Width(std::size_t begin, std::size_t end) const { return penAt[end] - penAt[begin]; }
    std::size_t WithoutTrailingBlanks(std::size_t begin, std::size_t end) const;
    std::size_t LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end);

    std::string_view text;
    TextLayout& layout;
    std::vector<Shaped> glyphs;
    std::vector<float> penAt;  // for each byte offset, on one endless line
};

}  // namespace engine
