#include "engine/text/line_breaker.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "engine/base/statics.h"
#include "engine/text/shape_cache.h"

namespace engine {
namespace {

UChar32 CharacterBefore(std::string_view text, std::size_t offset) {
    auto at = static_cast<int32_t>(offset);
    UChar32 character = 0;
    U8_PREV_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), 0, at, character);
    return character;
}

std::size_t StartOfCharacterBefore(std::string_view text, std::size_t offset) {
    auto at = static_cast<int32_t>(offset);
    U8_BACK_1(reinterpret_cast<const std::uint8_t*>(text.data()), 0, at);
    return static_cast<std::size_t>(at);
}

int LineBreakClass(UChar32 character) {
    return u_getIntPropertyValue(character, UCHAR_LINE_BREAK);
}

// The blanks of every script hang past the end of a line.
bool Hangs(UChar32 character) {
    const int type = LineBreakClass(character);
    return type == U_LB_SPACE || (type == U_LB_BREAK_AFTER && u_charType(character) == U_SPACE_SEPARATOR);
}

bool BreaksLine(UChar32 character) {
    const int type = LineBreakClass(character);
    return type == U_LB_MANDATORY_BREAK || type == U_LB_CARRIAGE_RETURN || type == U_LB_LINE_FEED ||
           type == U_LB_NEXT_LINE;
}

// Where the text before `end` stops being blanks, or breaks.
template <class Skipped>
std::size_t Without(std::string_view text, std::size_t begin, std::size_t end, Skipped skipped) {
    while (end > begin && skipped(CharacterBefore(text, end))) end = std::max(StartOfCharacterBefore(text, end), begin);
    return end;
}

// Unicode lets a Korean line end after any syllable, but readers expect whole words.
bool IsInsideKoreanWord(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || Hangs(CharacterBefore(text, offset))) return false;
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(CharacterAt(text, offset), &status) == USCRIPT_HANGUL;
}

// A tab is a blank like any other: there are no columns for it to stop at.
std::shared_ptr<const TextRuns> RunsOf(std::string_view text, const TextStyle& style) {
    auto& kept = Static<ShapeCache>();
    if (text.find('\t') == std::string_view::npos) return kept.RunsOf(text, style);
    std::string blanked(text);
    std::ranges::replace(blanked, '\t', ' ');
    return kept.RunsOf(blanked, style);
}

// Where lines and characters end in the texts laid out last, so that a box that tries many widths for one text, as
// one that fits its text does, finds them once: in a long text without blanks that takes ICU as long as the rest of a
// layout. Main thread only, like the shaped texts.
class TextBoundaries {
public:
    using Breaks = std::vector<std::pair<std::size_t, bool>>;

    const Breaks& LineBreaks(const std::string& text, const std::string& language) {
        Kept& kept = Of(text, language);
        if (!kept.breaksFound) {
            Boundaries boundaries(UBRK_LINE, language, text);
            for (std::size_t offset = 0; offset < text.size();) {
                offset = boundaries.After(offset);
                kept.breaks.emplace_back(offset, boundaries.IsMandatory());
            }
            kept.breaksFound = true;
        }
        return kept.breaks;
    }

    // Found only when a word is split, as few are.
    const std::vector<std::size_t>& CharacterEnds(const std::string& text, const std::string& language) {
        Kept& kept = Of(text, language);
        if (!kept.charactersFound) {
            kept.characterEnds = engine::CharacterEnds(text);
            kept.charactersFound = true;
        }
        return kept.characterEnds;
    }

private:
    struct Kept {
        std::string text, language;
        Breaks breaks;
        std::vector<std::size_t> characterEnds;
        bool breaksFound = false, charactersFound = false;
    };

    Kept& Of(const std::string& text, const std::string& language) {
        for (Kept& kept : texts) {
            if (kept.text == text && kept.language == language) return kept;
        }
        Kept& kept = texts[next];
        next = (next + 1) % texts.size();
        kept = {text, language};
        return kept;
    }

    std::array<Kept, 4> texts;
    std::size_t next = 0;
};

// The glyphs of a run that stand for the bytes from `from` to `to`. The shaper keeps the glyphs of each character
// together, in the run's direction, so their offsets only grow along a run that goes right, and only shrink along one
// that goes left.
std::span<const TextRuns::Glyph> GlyphsIn(const TextRuns& runs, const TextRuns::Run& run, std::size_t from,
                                          std::size_t to) {
    const std::span<const TextRuns::Glyph> glyphs(runs.Glyphs().begin() + static_cast<std::ptrdiff_t>(run.firstGlyph),
                                                  run.endGlyph - run.firstGlyph);
    const bool leftward = (run.level & 1) != 0;
    const auto before = [&](std::size_t offset) {
        return std::ranges::partition_point(glyphs, [&](const TextRuns::Glyph& glyph) {
            return leftward ? glyph.offset >= offset : glyph.offset < offset;
        });
    };
    return leftward ? std::span(before(to), before(from)) : std::span(before(from), before(to));
}

}  // namespace

LineBreaker::LineBreaker(std::string_view text, TextLayout& layout)
    : layout(layout),
      runs(RunsOf(text, layout.style)),
      text(runs->Text()),
      breaks(Static<TextBoundaries>().LineBreaks(this->text, Font::Language())) {}

std::size_t LineBreaker::WithoutTrailingBlanks(std::size_t begin, std::size_t end) const {
    return Without(text, begin, end, Hangs);
}

std::size_t LineBreaker::NextBreak(std::size_t offset, bool& mandatory) const {
    do {
        const auto next = std::ranges::upper_bound(breaks, offset, {}, &std::pair<std::size_t, bool>::first);
        if (next == breaks.end()) {
            mandatory = false;
            return text.size();
        }
        offset = next->first;
        mandatory = next->second;
    } while (!mandatory && IsInsideKoreanWord(text, offset));
    return offset;
}

// At least one character, however narrow the line.
std::size_t LineBreaker::LongestFit(std::size_t begin, std::size_t end, float wrapWidth) const {
    const std::vector<std::size_t>& ends = Static<TextBoundaries>().CharacterEnds(text, Font::Language());
    auto next = std::ranges::upper_bound(ends, begin);
    std::size_t fit = *next;
    // Widths need not grow with every character, so the first that does not fit ends the line.
    while (fit < end && Width(begin, *std::next(next)) <= wrapWidth) fit = *++next;
    return fit;
}

void LineBreaker::Break(float wrapWidth) {
    // So that a box made exactly as wide as its text does not wrap it through rounding.
    wrapWidth += 0.05F;
    std::vector<Span> lines;
    std::size_t lineBegin = 0;
    for (std::size_t wordBegin = 0, wordEnd = 0; wordBegin < text.size(); wordBegin = wordEnd) {
        bool mandatory = false;
        wordEnd = NextBreak(wordEnd, mandatory);
        // The line ends before the break, which takes no room and draws nothing.
        const std::size_t contentEnd = mandatory ? Without(text, wordBegin, wordEnd, BreaksLine) : wordEnd;

        const std::size_t inkEnd = WithoutTrailingBlanks(wordBegin, contentEnd);
        if (wordBegin > lineBegin && Width(lineBegin, inkEnd) > wrapWidth) {
            lines.push_back({std::exchange(lineBegin, wordBegin), wordBegin});
        }
        while (lineBegin < inkEnd && Width(lineBegin, inkEnd) > wrapWidth) {
            const std::size_t cut = LongestFit(lineBegin, inkEnd, wrapWidth);
            if (cut >= inkEnd) break;
            layout.splitsWord = true;
            lines.push_back({std::exchange(lineBegin, cut), cut});
        }
        if (mandatory) lines.push_back({std::exchange(lineBegin, wordEnd), contentEnd});
    }
    lines.push_back({lineBegin, text.size()});
    if (lines.size() == 2 && !layout.splitsWord) AvoidStub(lines, wrapWidth);
    for (const Span& line : lines) AddLine(line.begin, line.end);
    layout.runs = runs;
}

int LineBreaker::LettersUpTo(int most, std::size_t begin, std::size_t end) const {
    Boundaries characters(UBRK_CHARACTER, "", text);
    int count = 0;
    for (std::size_t offset = begin; offset < end && count < most; offset = characters.After(offset)) {
        std::size_t next = offset;
        if ((U_GET_GC_MASK(CharacterAt(text, next)) & U_GC_P_MASK) == 0) ++count;
    }
    return count;
}

bool LineBreaker::EndsPhrase(std::size_t offset) const {
    const std::size_t inkEnd = WithoutTrailingBlanks(0, offset);
    if (inkEnd < offset) return true;
    // Marks go with the character they follow.
    const std::size_t end = Without(text, 0, inkEnd, [](UChar32 character) {
        const int type = LineBreakClass(character);
        return type == U_LB_COMBINING_MARK || type == U_LB_ZWJ;
    });
    if (end == 0) return false;
    switch (LineBreakClass(CharacterBefore(text, end))) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC: return true;
        default: return false;
    }
}

// A text wrapped into two lines inside a phrase, as between two ideographs, should not leave one or two characters and
// their punctuation alone on the second. It breaks instead where a phrase ends, after a blank or a closing mark, the
// nearest such break first; else between two words, as ICU's dictionaries find them, where the two lines come out most
// even.
void LineBreaker::AvoidStub(std::vector<Span>& lines, float wrapWidth) const {
    constexpr int kStub = 2;
    const std::size_t wrap = lines[1].begin, end = WithoutTrailingBlanks(wrap, text.size());
    const auto isStub = [this](std::size_t begin, std::size_t inkEnd) {
        return LettersUpTo(kStub + 1, begin, inkEnd) <= kStub;
    };
    if (lines[0].end != wrap || EndsPhrase(wrap) || !isStub(wrap, end)) return;

    Boundaries words(UBRK_WORD, Font::Language(), text);
    std::size_t phraseEnd = 0, even = 0;
    float leastDifference = std::numeric_limits<float>::infinity();
    bool mandatory = false;
    for (std::size_t at = NextBreak(0, mandatory); at < wrap; at = NextBreak(at, mandatory)) {
        if (Width(at, end) > wrapWidth) continue;
        const std::size_t firstEnd = WithoutTrailingBlanks(0, at);
        if (EndsPhrase(at)) {
            phraseEnd = at;
        } else if (const float difference = std::abs(Width(0, firstEnd) - Width(at, end));
                   difference < leastDifference && words.IsBoundary(at) && !isStub(0, firstEnd) && !isStub(at, end)) {
            leastDifference = difference;
            even = at;
        }
    }
    if (const std::size_t better = phraseEnd ? phraseEnd : even) lines = {{0, better}, {better, text.size()}};
}

void LineBreaker::AddLine(std::size_t begin, std::size_t end) {
    const std::size_t inkEnd = WithoutTrailingBlanks(begin, end);
    const bool rightToLeft = runs->RightToLeftAt(begin);
    const float width = Width(begin, inkEnd), blanks = Width(inkEnd, end);
    layout.lines.push_back({begin, end, width, rightToLeft ? -blanks : width + blanks, rightToLeft});
}

// The runs on the line go from left to right in the order of the bidirectional algorithm. The trailing blanks take the
// direction of the paragraph: they hang past the end of its lines, at their left when it runs right to left.
std::vector<TextLayout::Glyph> LineBreaker::Place(const TextRuns& runs, const TextLayout::Line& line) {
    std::vector<TextLayout::Glyph> placed;
    // Past the trailing blanks, which hang at the left of a line that runs right to left.
    float pen = line.rightToLeft ? line.caretEnd : 0;
    const auto& shaped = runs.Runs();
    // Room for all of them at once: a line of thousands of marks, grown step by step, would take a new buffer of its
    // own from the system at each of its last steps.
    std::size_t count = 0;
    for (const TextRuns::Run& run : shaped) count += GlyphsIn(runs, run, line.begin, line.end).size();
    placed.reserve(count);
    for (const TextRuns::Stretch& stretch : runs.InVisualOrder(line.begin, line.end)) {
        const auto place = [&](const TextRuns::Run& run) {
            const std::size_t from = std::max(run.begin, stretch.begin), to = std::min(run.end, stretch.end);
            if (from >= to) return;
            const std::size_t first = placed.size();
            for (const TextRuns::Glyph& glyph : GlyphsIn(runs, run, from, to)) {
                placed.push_back({glyph.face, glyph.offset, glyph.index, 0, glyph.shift * runs.Size(),
                                  runs.Advance(glyph), stretch.rightToLeft});
            }
            // Blanks shaped with right-to-left letters that end a line of a left-to-right paragraph, or the reverse.
            if (((run.level & 1) != 0) != stretch.rightToLeft) std::reverse(placed.begin() + first, placed.end());
            for (auto glyph = placed.begin() + first; glyph != placed.end(); ++glyph) {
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
    return placed;
}

}  // namespace engine
