#include "bench/harness/writing.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/utf8.h>

namespace bench {
namespace {

void Append(std::string& text, UChar32 character) {
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::string Of(std::initializer_list<UChar32> characters) {
    std::string text;
    for (const UChar32 character : characters) Append(text, character);
    return text;
}

}  // namespace

std::vector<std::string> KeyboardEmoji() {
    constexpr UChar32 kFirstTone = 0x1F3FB, kTones = 5, kFirstRegion = 0x1F1E6;
    std::vector<std::string> emoji;
    for (UChar32 character = 0x2000; character < 0x1FB00; ++character) {
        if (!u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION) ||
            u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER) ||
            u_hasBinaryProperty(character, UCHAR_REGIONAL_INDICATOR)) {
            continue;
        }
        emoji.push_back(Of({character}));
        if (!u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER_BASE)) continue;
        for (UChar32 tone = kFirstTone; tone < kFirstTone + kTones; ++tone) emoji.push_back(Of({character, tone}));
    }
    for (const char* const* country = uloc_getISOCountries(); *country; ++country) {
        emoji.push_back(Of({kFirstRegion + ((*country)[0] - 'A'), kFirstRegion + ((*country)[1] - 'A')}));
    }
    return emoji;
}

std::vector<std::string> HanCharacters(int count) {
    constexpr UChar32 kFirst = 0x4E00;
    std::vector<std::string> characters;
    for (UChar32 character = kFirst; character < kFirst + count; ++character) characters.push_back(Of({character}));
    return characters;
}

}  // namespace bench
