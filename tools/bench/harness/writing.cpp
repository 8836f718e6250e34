/*
 * Produces characters for texts that must be new to the app or cover a whole keyboard. Utf8 does
 * the encoding for all of them.
 */
#include "bench/harness/writing.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/utf8.h>

namespace bench {

std::string Utf8(std::initializer_list<char32_t> characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        // The macro checks nothing, so each value must be a valid code point; the buffer holds the
        // longest encoding.
        U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(character));
        text.append(bytes, length);
    }
    return text;
}

std::string NextCharacters(char32_t& next, char32_t end, int count, const std::function<bool(char32_t)>& wanted) {
    std::string text;
    // `next` moves past refused characters as well as taken ones, so later calls never repeat any.
    // If `end` comes first, the text is shorter than `count` asks.
    for (; count > 0 && next < end; ++next) {
        if (!wanted(next)) continue;
        text += Utf8({next});
        --count;
    }
    return text;
}

std::vector<std::string> KeyboardEmoji() {
    constexpr char32_t kFirstTone = 0x1F3FB, kTones = 5, kFirstRegion = 0x1F1E6;
    std::vector<std::string> emoji;
    for (char32_t character = 0x2000; character < 0x1FB00; ++character) {
        // Skin tones and regional indicators are left out as single characters; they appear below
        // only as parts of a pair.
        if (!u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION) ||
            u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER) ||
            u_hasBinaryProperty(character, UCHAR_REGIONAL_INDICATOR)) {
            continue;
        }
        emoji.push_back(Utf8({character}));
        if (!u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER_BASE)) continue;
        // A character that takes tones thus yields six strings: the plain one and five pairs.
        for (char32_t tone = kFirstTone; tone < kFirstTone + kTones; ++tone) emoji.push_back(Utf8({character, tone}));
    }
    for (const char* const* country = uloc_getISOCountries(); *country; ++country) {
        // A flag is its country code in regional indicators: for JP, J is letter 9 and P letter
        // 15, which gives 0x1F1EF and 0x1F1F5.
        const auto region = [&](int letter) { return kFirstRegion + static_cast<char32_t>((*country)[letter] - 'A'); };
        emoji.push_back(Utf8({region(0), region(1)}));
    }
    return emoji;
}

std::vector<std::string> HanCharacters(int count) {
    constexpr char32_t kFirst = 0x4E00;
    std::vector<std::string> characters;
    for (char32_t character = kFirst; character < kFirst + static_cast<char32_t>(count); ++character)
        characters.push_back(Utf8({character}));
    return characters;
}

}  // namespace bench
