#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_runs.h"

namespace engine {

// Shapes a text once and fills a layout with its lines, and hands it the runs from which their glyphs are placed.
class LineBreaker {
public:
    LineBreaker(std::string_view text, TextLayout& layout);

    void Break(float wrapWidth);
    // The glyphs of a line that `Break` found, from the left, at the runs' size.
    static std::vector<TextLayout::Glyph> Place(const TextRuns& runs, const TextLayout::Line& line);

private:
    struct Span {
        std::size_t begin, end;
    };

    float Width(std::size_t begin, std::size_t end) const { return runs->Width(begin, end); }
    std::size_t WithoutTrailingBlanks(std::size_t begin, std::size_t end) const;
    // The next place after the break at `offset` where a line may end, and whether it must.
    std::size_t NextBreak(std::size_t offset, bool& mandatory) const;
    std::size_t LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const;
    // How many user-perceived characters other than punctuation the bytes from `begin` to `end` hold, counted up to
    // `most`.
    int LettersUpTo(int most, std::size_t begin, std::size_t end) const;
    // Whether a line that ends at `offset` ends after a blank or a closing mark.
    bool EndsPhrase(std::size_t offset) const;
    void AvoidStub(std::vector<Span>& lines, float wrapWidth) const;
    void AddLine(std::size_t begin, std::size_t end);

    TextLayout& layout;
    std::shared_ptr<const TextRuns> runs;
    const std::string& text;  // the runs' own
    // Where ICU lets a line end in the text, in order, and whether it must.
    const std::vector<std::pair<std::size_t, bool>>& breaks;
};

}  // namespace engine
