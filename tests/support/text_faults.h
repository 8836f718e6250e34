#pragma once

#include <string>
#include <vector>

// What is wrong with the texts that are active now, one line for each fault: a text that overflows its box or leaves
// the screen, splits a word, lacks a glyph or shows an unknown key. A screen at rest should give none.
std::vector<std::string> TextFaults();
