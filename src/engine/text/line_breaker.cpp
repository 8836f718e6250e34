#include "engine/text/line_breaker.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <utility>

#include "engine/base/statics.h"

namespace engine {
namespace {

// ICU's boundaries in a UTF-8 text, as byte offsets. Its iterators are slow to make, so they are kept.
class Boundaries {
public:
    Boundaries(UBreakIteratorType type, const std::string& language, std::string_view text)
        : source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status)), length(text.size()) {
        auto& kept = Static<std::map<std::pair<UBreakIteratorType, std::string>, icu::LocalUBreakIteratorPointer>>();
        auto& slot = kept[{type, language}];
        if (slot.isNull()) slot.adoptInstead(ubrk_open(type, language.c_str(), nullptr, 0, &status));
        iterator = slot.getAlias();
        ubrk_setUText(iterator, source.getAlias(), &status);
    }

    std::size_t After(std::size_t offset) {
        const int found = ubrk_following(iterator, static_cast<int>(offset));
        return found == UBRK_DONE ? length : found;
    }
    std::size_t Before(std::size_t offset) { return std::max(0, ubrk_preceding(iterator, static_cast<int>(offset))); }

private:
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer source;
    std::size_t length;
    UBreakIterator* iterator;
};

UChar32 CharacterAt(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), character);
    return character;
}

UScriptCode ScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

// Unicode lets a Korean line end after any syllable, but readers expect whole words.
bool IsInsideKoreanWord(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || text[offset - 1] == ' ' || text[offset - 1] == '\n') return false;
    return ScriptOf(CharacterAt(text, offset)) == USCRIPT_HANGUL;
}

// As a phone shows it: a character that is an emoji by default, or is asked to be one, or joins others in a sequence.
bool IsEmoji(std::string_view cluster) {
    constexpr UChar32 kAsText = 0xFE0E, kAsEmoji = 0xFE0F, kKeycap = 0x20E3, kJoiner = 0x200D;
    std::size_t next = 0;
    const UChar32 first = CharacterAt(cluster, next);
    if (!u_hasBinaryProperty(first, UCHAR_EMOJI)) return false;
    bool emoji = u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION);
    while (next < cluster.size()) {
        const UChar32 character = CharacterAt(cluster, next);
        if (character == kAsText) return false;
        emoji |= character == kAsEmoji || character == kKeycap || character == kJoiner ||
                 u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
    }
    return emoji;
}

bool IsRightToLeft(UChar32 character) {
    switch (u_charDirection(character)) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE: return true;
        default: return false;
    }
}

// The embedding level of each byte, by the bidirectional algorithm, each paragraph taking the direction of its first
// strong letter. Empty when the whole text runs left to right.
std::vector<std::uint8_t> LevelsOf(std::string_view text) {
    std::u16string units;
    std::vector<std::size_t> charactersAt;  // the byte offset of each unit
    bool any = false;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        const UChar32 character = CharacterAt(text, next);
        any |= IsRightToLeft(character);
        const std::size_t unitCount = U16_LENGTH(character);
        charactersAt.insert(charactersAt.end(), unitCount, offset);
        if (unitCount == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(U16_LEAD(character));
            units.push_back(U16_TRAIL(character));
        }
    }
    if (!any) return {};

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status) || !levels) return {};
    std::vector<std::uint8_t> result(text.size());
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        const std::size_t end = unit + 1 < units.size() ? charactersAt[unit + 1] : text.size();
        std::fill(result.begin() + static_cast<std::ptrdiff_t>(charactersAt[unit]),
                  result.begin() + static_cast<std::ptrdiff_t>(end), levels[unit]);
    }
    return result;
}

}  // namespace

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).Before(offset);
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).After(offset);
}

LineBreaker::LineBreaker(std::string_view text, TextLayout& layout)
    : text(text), layout(layout), penAt(text.size() + 1) {
    ShapeRuns();
    for (Shaped& glyph : glyphs) {
        if (glyph.advance > 0) glyph.advance += layout.style.characterSpacing;
        penAt[glyph.offset + 1] += glyph.advance * layout.style.size;
    }
    std::partial_sum(penAt.begin(), penAt.end(), penAt.begin());
}

// A run is one face, one script and one direction; blanks, digits and marks join the script they stand in. Each emoji,
// which may be a sequence of several characters, is one picture of a face of pictures where the machine has one.
void LineBreaker::ShapeRuns() {
    const FontPtr font = layout.style.font ? layout.style.font : Font::Default();
    const std::vector<std::uint8_t> levels = LevelsOf(text);
    Boundaries clusters(UBRK_CHARACTER, "", text);
    Face* face = nullptr;
    UScriptCode script = USCRIPT_COMMON;
    std::uint8_t level = 0;
    std::size_t begin = 0;
    const auto endRun = [&](std::size_t end) {
        if (face) Shape(face, begin, end, level);
        begin = end;
        script = USCRIPT_COMMON;
    };
    for (std::size_t clusterBegin = 0, clusterEnd = 0; clusterBegin < text.size(); clusterBegin = clusterEnd) {
        clusterEnd = std::max(clusters.After(clusterBegin), clusterBegin + 1);
        const bool emoji = IsEmoji(text.substr(clusterBegin, clusterEnd - clusterBegin));
        const std::uint8_t clusterLevel = levels.empty() ? 0 : levels[clusterBegin];
        std::size_t next = clusterBegin;
        while (next < clusterEnd) {
            const std::size_t offset = next;
            const UChar32 character = CharacterAt(text, next);
            const UScriptCode own = ScriptOf(character);
            Face* wanted = nullptr;
            if (emoji) {
                wanted = offset == clusterBegin ? &font->FaceFor(character, true) : face;
            } else if (u_charType(character) != U_CONTROL_CHAR) {
                wanted = own == USCRIPT_INHERITED && face ? face : &font->FaceFor(character);
            }
            const bool hasScript = own > USCRIPT_INHERITED;
            if (wanted != face || (hasScript && script != USCRIPT_COMMON && own != script) || clusterLevel != level) {
                endRun(offset);
            }
            face = wanted;
            level = clusterLevel;
            if (hasScript) script = own;
        }
        // Where a broken byte sequence makes the two readings differ, the next cluster starts after the last character.
        clusterEnd = std::max(clusterEnd, next);
    }
    endRun(text.size());
}

void LineBreaker::Shape(Face* shapedIn, std::size_t begin, std::size_t end, std::uint8_t level) {
    const std::size_t first = glyphs.size();
    const bool rightToLeft = (level & 1) != 0;
    for (const auto& glyph : shapedIn->Shape(text, begin, end, Font::Language(), rightToLeft)) {
        glyphs.push_back({glyph, shapedIn, rightToLeft});
    }
    runs.push_back({begin, end, level, first, glyphs.size()});
}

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
    struct Piece {
        const Run* run;
        std::size_t begin, end;
    };
    std::vector<Piece> pieces;
    std::vector<UBiDiLevel> levels;
    for (const Run& run : runs) {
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
            const Shaped& glyph = glyphs[i];
            if (glyph.offset < from || glyph.offset >= to) continue;
            line.glyphs.push_back({glyph.face, glyph.index, glyph.offset, pen, glyph.shift * size, glyph.advance * size,
                                   glyph.rightToLeft});
            pen += glyph.advance * size;
        }
    };
    for (const int32_t piece : order) place(*pieces[piece].run, pieces[piece].begin, pieces[piece].end);
    for (const Run& run : runs) place(run, std::max(run.begin, inkEnd), std::min(run.end, end));
    layout.lines.push_back(std::move(line));
}

}  // namespace engine
