#include "engine/text/text_runs.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "engine/base/statics.h"

namespace engine {
namespace {

UScriptCode ScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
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

Boundaries::Boundaries(UBreakIteratorType type, const std::string& language, std::string_view text)
    : source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status)), length(text.size()) {
    auto& kept = Static<std::map<std::pair<UBreakIteratorType, std::string>, icu::LocalUBreakIteratorPointer>>();
    auto& slot = kept[{type, language}];
    if (slot.isNull()) slot.adoptInstead(ubrk_open(type, language.c_str(), nullptr, 0, &status));
    iterator = slot.getAlias();
    ubrk_setUText(iterator, source.getAlias(), &status);
}

std::size_t Boundaries::After(std::size_t offset) {
    const int found = ubrk_following(iterator, static_cast<int>(offset));
    return found == UBRK_DONE ? length : found;
}

std::size_t Boundaries::Before(std::size_t offset) {
    return std::max(0, ubrk_preceding(iterator, static_cast<int>(offset)));
}

UChar32 CharacterAt(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), character);
    return character;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).Before(offset);
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).After(offset);
}

TextRuns::TextRuns(std::string_view text, const TextStyle& style) : text(text), penAt(text.size() + 1) {
    ShapeRuns(style);
    for (Glyph& glyph : glyphs) {
        if (glyph.advance > 0) glyph.advance += style.characterSpacing;
        penAt[glyph.offset + 1] += glyph.advance * style.size;
    }
    std::partial_sum(penAt.begin(), penAt.end(), penAt.begin());
}

// A run is one face, one script and one direction; blanks, digits and marks join the script they stand in. Each emoji,
// which may be a sequence of several characters, is one picture of a face of pictures where the machine has one.
void TextRuns::ShapeRuns(const TextStyle& style) {
    const FontPtr font = style.font ? style.font : Font::Default();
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

void TextRuns::Shape(Face* shapedIn, std::size_t begin, std::size_t end, std::uint8_t level) {
    const std::size_t first = glyphs.size();
    const bool rightToLeft = (level & 1) != 0;
    for (const auto& glyph : shapedIn->Shape(text, begin, end, Font::Language(), rightToLeft)) {
        glyphs.push_back({glyph, shapedIn, rightToLeft});
    }
    runs.push_back({begin, end, level, first, glyphs.size()});
}

}  // namespace engine
