/*
 * Wraps pugixml to parse SVG text, print a node and set attributes, and turns a parse failure into
 * an error that names the line.
 */
#include "bake/base/xml.h"

#include <algorithm>
#include <sstream>

#include "bake/base/error.h"

namespace bake {

pugi::xml_document ParseSvg(std::string_view text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw Error("line {}: {}", 1 + std::ranges::count(text.substr(0, result.offset), '\n'), result.description());
    }
    if (!document.child("svg")) throw Error("the root element is not <svg>");
    return document;
}

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// An existing attribute is reused, because append_attribute would add a second one of the same
// name.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

}  // namespace bake
