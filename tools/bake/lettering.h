#pragma once

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "bake/base/files.h"

namespace bake {

// The game's text table, read for drawings whose lettering is translated.
class Translations {
public:
    using Cells = std::vector<std::pair<std::string, std::string>>;  // language and text, in the table's order

    // Holds nothing when there is no such file.
    explicit Translations(const fs::path& table);

    // Throws when no row has the key.
    const Cells& Row(const std::string& key) const;

private:
    std::vector<std::pair<std::string, Cells>> rows;
};

// A drawing in which a <text> carries data-text="KEY" is baked as NAME_LANGUAGE for each language of that row.
// data-sizes="LANGUAGE SIZE ..." gives some languages their own font-size, and data-fit="WIDTH" shrinks the letters,
// as they are filled without a stroke, until they are no wider than that. The middle of the letters, 0.36 em above the
// baseline, stays where the element's own y and font-size put it. A drawing has at most one such text: a second throws.
pugi::xml_node LetteredText(pugi::xml_node root);

// Writes the words into the element, in that language, at the size that fits.
void Letter(pugi::xml_node text, const std::string& language, const std::string& words);

}  // namespace bake
