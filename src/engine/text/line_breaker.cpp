#include "engine/text/line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <map>
#include <numeric>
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

// A run is one face and one script; blanks, digits and marks join the script they stand in.
void LineBreaker::ShapeRuns() {
    const FontPtr font = layout.style.font ? layout.style.font : Font::Default();
    Face* face = nullptr;
    UScriptCode script = USCRIPT_COMMON;
    std::size_t begin = 0;
    const auto endRun = [&](std::size_t end) {
        if (face) {
            for (const auto& glyph : face->Shape(text, begin, end, Font::Language())) glyphs.push_back({glyph, face});
        }
        begin = end;
        script = USCRIPT_COMMON;
    };
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        const UChar32 character = CharacterAt(text, next);
        const UScriptCode own = ScriptOf(character);
        Face* wanted = u_charType(character) == U_CONTROL_CHAR ? nullptr : &font->FaceFor(character);
        if (own == USCRIPT_INHERITED && face) wanted = face;
        const bool hasScript = own > USCRIPT_INHERITED;
        if (wanted != face || (hasScript && script != USCRIPT_COMMON && own != script)) endRun(offset);
        face = wanted;
        if (hasScript) script = own;
    }
    endRun(text.size());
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

void LineBreaker::AddLine(std::size_t begin, std::size_t end) {
    TextLayout::Line line{begin, end, Width(begin, WithoutTrailingBlanks(begin, end)), Width(begin, end), {}};
    const float size = layout.style.size;
    float pen = 0;
    for (auto glyph = std::ranges::lower_bound(glyphs, begin, {}, &Shaped::offset);
         glyph != glyphs.end() && glyph->offset < end; ++glyph) {
        line.glyphs.push_back({glyph->face, glyph->index, glyph->offset, pen, glyph->shift * size});
        pen += glyph->advance * size;
    }
    layout.lines.push_back(std::move(line));
}

}  // namespace engine
