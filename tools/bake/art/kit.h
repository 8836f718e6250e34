#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "bake/art/colour.h"
#include "bake/base/files.h"

namespace bake {

using Colours = std::map<std::string, Colour, std::less<>>;

// What all drawings share: the palette, named outlines, trims and prints.
class Kit {
public:
    explicit Kit(const fs::path& folder);

    // Reads "#hex", a slot or a palette name (the '$' is optional), followed by any ".form"s.
    Colour ColourOf(std::string_view text, const Colours& slots = {}) const;

    // The path data with each "@name" written out.
    std::string Expand(std::string_view data) const;

    // The root of the trim's file, or an empty node if there is no such trim.
    pugi::xml_node Trim(const std::string& name) const;
    pugi::xml_node Print(const std::string& name) const;

    const Colours& Palette() const { return palette; }
    const std::map<std::string, pugi::xml_document>& Trims() const { return trims; }
    const std::map<std::string, pugi::xml_document>& Prints() const { return prints; }

private:
    Colours palette;
    std::map<std::string, std::string, std::less<>> outlines;
    std::map<std::string, pugi::xml_document> trims;
    std::map<std::string, pugi::xml_document> prints;
};

}  // namespace bake
