#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// Those characters in UTF-8.
std::string Utf8(std::initializer_list<char32_t> characters);

// The emoji that a phone's keyboard offers, one string each: every picture of one character, with its five skin
// tones where it takes them, and the flags of the countries. About 2,000.
std::vector<std::string> KeyboardEmoji();
// That many different Han characters, from the first on.
std::vector<std::string> HanCharacters(int count);

}  // namespace bench
