#include "engine/text/line_breaker.h"

#include <unicode/ubidi.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <numeric>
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

// The runs on the line go from left to right in the order of the bidirectional algorithm, and its trailing blanks after
// them.
void LineBreaker::AddLine(std::size_t begin, std::size_t end) {
    const std::size_t inkEnd = WithoutTrailingBlanks(begin, end);
    TextLayout::Line line{begin, end, Width(begin, inkEnd), Width(begin, end), {}};
    using Run = TextRuns::Run;
    struct Piece {
        const Run* run;
        std::size_t begin, end;
    };
    std::vector<Piece> pieces;
    std::vector<UBiDiLevel> levels;
    for (const Run& run : runs.Runs()) {
        const std::size_t from = std::max(run.begin, begin), to = std::min(run.end, inkEnd);
        if (from >= to) continue;
        pieces.push_back({&run, from, to});
        levels.push_back(run.level);
    }
    std::vector<int32_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::ranges::any_of(levels, [](UBiDiLevel level) { return (level & 1) != 0; })) {
        ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    }

    const float size = layout.style.size;
    float pen = 0;
    const auto place = [&](const Run& run, std::size_t from, std::size_t to) {
        if (from >= to) return;
        for (std::size_t i = run.firstGlyph; i < run.endGlyph; ++i) {
            const TextRuns::Glyph& glyph = runs.Glyphs()[i];
            if (glyph.offset < from || glyph.offset >= to) continue;
            line.glyphs.push_back({glyph.face, glyph.index, glyph.offset, pen, glyph.shift * size, glyph.advance * size,
                                   glyph.rightToLeft});
            pen += glyph.advance * size;
        }
    };
    for (const int32_t piece : order) place(*pieces[piece].run, pieces[piece].begin, pieces[piece].end);
    for (const Run& run : runs.Runs()) place(run, std::max(run.begin, inkEnd), std::min(run.end, end));
    layout.lines.push_back(std::move(line));
}

}  // namespace engine
