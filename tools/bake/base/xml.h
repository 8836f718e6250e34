#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace bake {

// Throws, with the line, if the text is malformed or its root is not <svg>.
pugi::xml_document ParseSvg(std::string_view text);

std::string ToText(pugi::xml_node node);

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value);

}  // namespace bake
