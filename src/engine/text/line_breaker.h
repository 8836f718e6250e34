#pragma once

#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_runs.h"

namespace engine {

// Shapes a text once and fills a layout with its lines.
class LineBreaker {
public:
    LineBreaker(std::string_view text, TextLayout& layout);

    void Break(float wrapWidth);

private:
    float Width(std::size_t begin, std::size_t end) const { return runs.Width(begin, end); }
    std::size_t WithoutTrailingBlanks(std::size_t begin, std::size_t end) const;
    std::size_t LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end);

    std::string_view text;
    TextLayout& layout;
    TextRuns runs;
};

}  // namespace engine
