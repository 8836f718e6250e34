#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_runs.h"

namespace engine {

// Shapes a text once and fills a layout with its lines.
class LineBreaker {
public:
    LineBreaker(std::string_view text, TextLayout& layout);

    void Break(float wrapWidth);

private:
    struct Span {
        std::size_t begin, end;
    };

    float Width(std::size_t begin, std::size_t end) const { return runs.Width(begin, end); }
    std::size_t WithoutTrailingBlanks(std::size_t begin, std::size_t end) const;
    // The next place where a line may end, and whether it must.
    std::size_t NextBreak(Boundaries& breaks, std::size_t offset, bool& mandatory) const;
    std::size_t LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const;
    // How many user-perceived characters the bytes from `begin` to `end` hold, counted up to `most`.
    int CharactersUpTo(int most, std::size_t begin, std::size_t end) const;
    // Whether a line that ends at `offset` ends after a blank or a closing mark.
    bool EndsPhrase(std::size_t offset) const;
    void AvoidStub(std::vector<Span>& lines, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end);

    std::string text;
    TextLayout& layout;
    TextRuns runs;
};

}  // namespace engine
