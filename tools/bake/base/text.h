#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The pieces between any of the separators; none is empty.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " ,\t\r\n");

// Throws unless the whole text is a number.
double Number(std::string_view text);

// Throws unless the text is a list of `least` to `most` numbers.
std::vector<double> Numbers(std::string_view text, std::size_t least, std::size_t most);

// The words of each line that has any. A line that starts with '#' is a comment.
std::vector<std::vector<std::string>> Rows(std::string_view text);

}  // namespace bake
