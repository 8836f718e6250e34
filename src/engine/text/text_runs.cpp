#include "engine/text/text_runs.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <utility>

#include "engine/base/statics.h"
#include "engine/text/shape_cache.h"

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
    const int boundary = ubrk_following(iterator, static_cast<int>(offset));
    found = boundary != UBRK_DONE;
    return found ? boundary : length;
}

bool Boundaries::IsBoundary(std::size_t offset) {
    return ubrk_isBoundary(iterator, static_cast<int>(offset)) != 0;
}

bool Boundaries::IsMandatory() const {
    if (!found) return false;
    const int rule = ubrk_getRuleStatus(iterator);
    return rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
}

std::size_t Boundaries::Before(std::size_t offset) {
    return std::max(0, ubrk_preceding(iterator, static_cast<int>(offset)));
}

UChar32 CharacterAt(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), character);
    return character;
}

// Where some paragraph runs right to left: the text in UTF-16 for ICU, which keeps pointing into it; for each byte
// offset the first unit of the character it falls in, and for each unit the byte offset of its character.
struct TextRuns::Paragraphs {
    std::u16string units;
    std::vector<int32_t> unitAt;
    std::vector<std::size_t> offsetOfUnit;
    icu::LocalUBiDiPointer bidi;
};

// Each paragraph takes the direction of its first strong letter. A text that runs left to right throughout needs none
// of this.
std::shared_ptr<const TextRuns::Paragraphs> TextRuns::OrderParagraphs() const {
    bool any = false;
    for (std::size_t next = 0; next < text.size() && !any;) any = IsRightToLeft(CharacterAt(text, next));
    if (!any) return nullptr;

    auto paragraphs = std::make_shared<Paragraphs>();
    auto& [units, unitAt, offsetOfUnit, bidi] = *paragraphs;
    unitAt.reserve(text.size() + 1);
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t offset = next;
        UChar32 character = CharacterAt(text, next);
        unitAt.resize(next, static_cast<int32_t>(units.size()));
        offsetOfUnit.insert(offsetOfUnit.end(), U16_LENGTH(character), offset);
        // Unicode ends a paragraph at these separators of information, but they end no line here, and a line must
        // stay inside one paragraph.
        if (character >= 0x1C && character <= 0x1E) character = 0x1F;
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(U16_LEAD(character));
            units.push_back(U16_TRAIL(character));
        }
    }
    unitAt.push_back(static_cast<int32_t>(units.size()));
    offsetOfUnit.push_back(text.size());

    UErrorCode status = U_ZERO_ERROR;
    bidi.adoptInstead(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    if (U_FAILURE(status)) return nullptr;
    return paragraphs;
}

bool TextRuns::RightToLeftAt(std::size_t offset) const {
    const Paragraphs* paragraphs = shaped->paragraphs.get();
    if (!paragraphs || paragraphs->unitAt[offset] >= std::ssize(paragraphs->units)) return false;
    UErrorCode status = U_ZERO_ERROR;
    UBiDiLevel level = 0;
    ubidi_getParagraph(paragraphs->bidi.getAlias(), paragraphs->unitAt[offset], nullptr, nullptr, &level, &status);
    return U_SUCCESS(status) && (level & 1) != 0;
}

std::vector<TextRuns::Stretch> TextRuns::InVisualOrder(std::size_t begin, std::size_t end) const {
    const Paragraphs* paragraphs = shaped->paragraphs.get();
    if (!paragraphs) return {{begin, end, false}};
    const int32_t first = paragraphs->unitAt[begin], last = paragraphs->unitAt[end];
    if (first >= last) return {{begin, end, RightToLeftAt(begin)}};
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer line(ubidi_open());
    ubidi_setLine(paragraphs->bidi.getAlias(), first, last, line.getAlias(), &status);
    const int32_t count = ubidi_countRuns(line.getAlias(), &status);
    if (U_FAILURE(status)) return {{begin, end, RightToLeftAt(begin)}};
    // Where a broken byte sequence ends the line inside a character, its bytes go with the line's first or last run.
    const auto offsetOf = [&](int32_t unit) {
        return unit == 0 ? begin : unit == last - first ? end : paragraphs->offsetOfUnit[first + unit];
    };
    std::vector<Stretch> stretches;
    for (int32_t i = 0; i < count; ++i) {
        int32_t start = 0, length = 0;
        const bool rightToLeft = ubidi_getVisualRun(line.getAlias(), i, &start, &length) == UBIDI_RTL;
        stretches.push_back({offsetOf(start), offsetOf(start + length), rightToLeft});
    }
    return stretches;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).Before(offset);
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    return Boundaries(UBRK_CHARACTER, "", text).After(offset);
}

std::vector<std::size_t> CharacterEnds(std::string_view text) {
    Boundaries characters(UBRK_CHARACTER, "", text);
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; end < text.size();) ends.push_back(end = characters.After(end));
    return ends;
}

TextRuns::TextRuns(std::string text, const TextStyle& style)
    : text(std::move(text)),
      font(style.font ? style.font : Font::Default()),
      language(Font::Language()),
      size(style.size),
      spacing(style.characterSpacing),
      shaped(ShapeRuns()),
      penAfter(shaped->glyphOffsets.size()) {
    float pen = 0;
    for (std::size_t i = 0; i < penAfter.size(); ++i) {
        float advance = 0;
        for (std::size_t j = shaped->advancesFrom[i]; j < shaped->advancesFrom[i + 1]; ++j) {
            const float em = shaped->advances[j];
            advance += (em > 0 ? em + spacing : em) * size;
        }
        penAfter[i] = pen += advance;
    }
}

float TextRuns::PenBefore(std::size_t offset) const {
    const auto after = std::ranges::lower_bound(shaped->glyphOffsets, offset) - shaped->glyphOffsets.begin();
    return after == 0 ? 0 : penAfter[after - 1];
}

// Sorted by offset, and for one offset in the order that they were shaped, so that the pen adds them up as it would
// go along the text byte by byte.
void TextRuns::Shaped::IndexAdvances() {
    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return glyphs[i].offset; });
    glyphOffsets.clear();
    advancesFrom.clear();
    advances.clear();
    for (const std::size_t i : order) {
        if (glyphOffsets.empty() || glyphOffsets.back() != glyphs[i].offset) {
            glyphOffsets.push_back(glyphs[i].offset);
            advancesFrom.push_back(advances.size());
        }
        advances.push_back(glyphs[i].advance);
    }
    advancesFrom.push_back(advances.size());
}

bool TextRuns::AreOf(std::string_view text, const TextStyle& style) const {
    return size == style.size && spacing == style.characterSpacing &&
           font == (style.font ? style.font : Font::Default()) && language == Font::Language() && this->text == text;
}

// A run is one face, one script and one direction, and holds whole user-perceived characters; blanks, digits and marks
// join the script they stand in. Each emoji, which may be a sequence of several characters, is one picture of a face of
// pictures where the machine has one. A text shaped lately in the same font and language is not shaped again, and of
// one that differs from it, only the runs near the change are.
std::shared_ptr<const TextRuns::Shaped> TextRuns::ShapeRuns() const {
    auto& kept = Static<ShapeCache>();
    if (std::shared_ptr<const Shaped> shaped = kept.Find(text, font, language)) return shaped;
    auto shaped = std::make_shared<Shaped>();
    shaped->paragraphs = OrderParagraphs();
    const Reshaper reshaper(text, language, kept.In(font, language));
    const UBiDiLevel* levels = nullptr;
    if (shaped->paragraphs) {
        UErrorCode status = U_ZERO_ERROR;
        levels = ubidi_getLevels(shaped->paragraphs->bidi.getAlias(), &status);
    }
    Boundaries clusters(UBRK_CHARACTER, "", text);
    Face* face = nullptr;
    UScriptCode script = USCRIPT_COMMON;
    std::uint8_t level = 0;
    std::size_t begin = 0;
    const auto endRun = [&](std::size_t end) {
        if (face) {
            const std::size_t first = shaped->glyphs.size();
            std::ranges::move(reshaper.Shape(face, begin, end, (level & 1) != 0), std::back_inserter(shaped->glyphs));
            shaped->runs.push_back({begin, end, level, first, shaped->glyphs.size()});
        }
        begin = end;
        script = USCRIPT_COMMON;
    };
    std::u32string characters;
    for (std::size_t clusterBegin = 0, clusterEnd = 0; clusterBegin < text.size(); clusterBegin = clusterEnd) {
        clusterEnd = std::max(clusters.After(clusterBegin), clusterBegin + 1);
        characters.clear();
        UScriptCode own = USCRIPT_COMMON;
        std::size_t next = clusterBegin;
        while (next < clusterEnd) {
            const UChar32 character = CharacterAt(text, next);
            characters.push_back(static_cast<char32_t>(character));
            if (own <= USCRIPT_INHERITED) own = ScriptOf(character);
        }
        // Where a broken byte sequence makes the two readings differ, the next cluster starts after the last character.
        clusterEnd = std::max(clusterEnd, next);

        Face* wanted = nullptr;
        if (IsEmoji(text.substr(clusterBegin, clusterEnd - clusterBegin))) {
            wanted = &font->FaceFor(characters[0], true);
        } else if (u_charType(static_cast<UChar32>(characters[0])) != U_CONTROL_CHAR) {
            wanted = &font->FaceFor(characters);
        }
        const std::uint8_t clusterLevel = levels ? levels[shaped->paragraphs->unitAt[clusterBegin]] : 0;
        const bool hasScript = own > USCRIPT_INHERITED;
        if (wanted != face || (hasScript && script != USCRIPT_COMMON && own != script) || clusterLevel != level) {
            endRun(clusterBegin);
        }
        face = wanted;
        level = clusterLevel;
        if (hasScript) script = own;
    }
    endRun(text.size());
    shaped->IndexAdvances();
    kept.Keep(text, font, language, shaped);
    return shaped;
}

}  // namespace engine
