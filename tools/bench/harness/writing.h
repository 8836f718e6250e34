#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// Those characters in UTF-8.
std::string Utf8(std::initializer_list<char32_t> characters);
// That many characters that `wanted` takes, from `next` on and before `end`; `next` is left after the last of them.
std::string NextCharacters(char32_t& next, char32_t end, int count, const std::function<bool(char32_t)>& wanted);

// The emoji that a phone's keyboard offers, one string each: every picture of one character, with its five skin
// tones where it takes them, and the flags of the countries. About 2,000.
std::vector<std::string> KeyboardEmoji();
// That many different Han characters, from the first on.
std::vector<std::string> HanCharacters(int count);

}  // namespace bench
