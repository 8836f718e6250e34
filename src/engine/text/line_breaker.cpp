#include "engine/text/line_breaker.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Unicode lets a Korean line end after any syllable, but readers expect whole words.
bool IsInsideKoreanWord(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || text[offset - 1] == ' ' || text[offset - 1] == '\n') return false;
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(CharacterAt(text, offset), &status) == USCRIPT_HANGUL;
}

}  // namespace

LineBreaker::LineBreaker(std::string_view text, TextLayout& layout)
    : text(text), layout(layout), runs(text, layout.style) {}

std::size_t LineBreaker::WithoutTrailingBlanks(std::size_t begin, std::size_t end) const {
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
    return end;
}

// At least one character, however narrow the line.
std::size_t LineBreaker::LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const {
    Boundaries characters(UBRK_CHARACTER, "", text);
    std::size_t fit = characters.After(begin);
    while (fit < end && Width(begin, characters.After(fit)) <= wrapWidth) fit = characters.After(fit);
    return fit;
}

void LineBreaker::Break(float wrapWidth) {
    // So that a box made exactly as wide as its text does not wrap it through rounding.
    wrapWidth += 0.05F;
    Boundaries breaks(UBRK_LINE, Font::Language(), text);
    std::size_t lineBegin = 0;
    for (std::size_t wordBegin = 0, wordEnd = 0; wordBegin < text.size(); wordBegin = wordEnd) {
        do {
            wordEnd = breaks.After(wordEnd);
        } while (IsInsideKoreanWord(text, wordEnd));

        const std::size_t inkEnd = WithoutTrailingBlanks(wordBegin, wordEnd);
        if (wordBegin > lineBegin && Width(lineBegin, inkEnd) > wrapWidth) {
            AddLine(std::exchange(lineBegin, wordBegin), wordBegin);
        }
        while (lineBegin < inkEnd && Width(lineBegin, inkEnd) > wrapWidth) {
            const std::size_t cut = LongestFit(lineBegin, inkEnd, wrapWidth);
            if (cut >= inkEnd) break;
            layout.splitsWord = true;
            AddLine(std::exchange(lineBegin, cut), cut);
        }
        if (text[wordEnd - 1] == '\n') AddLine(std::exchange(lineBegin, wordEnd), wordEnd - 1);
    }
    AddLine(lineBegin, text.size());
}

// The runs on the line go from left to right in the order of the bidirectional algorithm. The trailing blanks take the
// direction of the paragraph: they hang past the end of its lines, at their left when it runs right to left.
void LineBreaker::AddLine(std::size_t begin, std::size_t end) {
    const std::size_t inkEnd = WithoutTrailingBlanks(begin, end);
    const bool rightToLeft = runs.RightToLeftAt(begin);
    const float width = Width(begin, inkEnd), blanks = Width(inkEnd, end);
    TextLayout::Line line{begin, end, width, rightToLeft ? -blanks : width + blanks, rightToLeft, {}};
    const float size = layout.style.size;
    float pen = rightToLeft ? -blanks : 0;
    const auto& shaped = runs.Runs();
    for (const TextRuns::Stretch& stretch : runs.InVisualOrder(begin, end)) {
        const auto place = [&](const TextRuns::Run& run) {
            const std::size_t from = std::max(run.begin, stretch.begin), to = std::min(run.end, stretch.end);
            if (from >= to) return;
            const std::size_t first = line.glyphs.size();
            for (std::size_t i = run.firstGlyph; i < run.endGlyph; ++i) {
                const TextRuns::Glyph& glyph = runs.Glyphs()[i];
                if (glyph.offset < from || glyph.offset >= to) continue;
                line.glyphs.push_back({glyph.face, glyph.index, glyph.offset, 0, glyph.shift * size,
                                       glyph.advance * size, stretch.rightToLeft});
            }
            // Blanks shaped with right-to-left letters that end a line of a left-to-right paragraph, or the reverse.
            if (((run.level & 1) != 0) != stretch.rightToLeft)
                std::reverse(line.glyphs.begin() + first, line.glyphs.end());
            for (auto glyph = line.glyphs.begin() + first; glyph != line.glyphs.end(); ++glyph) {
                glyph->x = pen;
                pen += glyph->advance;
            }
        };
        if (stretch.rightToLeft) {
            std::for_each(shaped.rbegin(), shaped.rend(), place);
        } else {
            std::for_each(shaped.begin(), shaped.end(), place);
        }
    }
    layout.lines.push_back(std::move(line));
}

}  // namespace engine
