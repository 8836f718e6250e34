/*
 * Loads the shared drawing parts from a folder and looks them up by name. The constructor reads
 * everything at once: SVG files for trims and prints, text tables for colours and outlines. After
 * that the lookups only read, and the nodes they return point into documents that the Kit owns, so
 * the Kit must outlive them.
 */
#include "bake/art/kit.h"

#include <fmt/format.h>

#include "bake/base/error.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

std::map<std::string, pugi::xml_document> LoadDrawings(const fs::path& folder) {
    std::map<std::string, pugi::xml_document> drawings;
    for (const fs::path& file : ListFiles(folder, ".svg")) {
        Naming(file.string(), [&] {
            // The file's name without its extension is the key, so two listed files with the same
            // stem clash.
            if (!drawings.emplace(file.stem(), ParseSvg(ReadFile(file))).second) throw Error("the name is taken");
        });
    }
    return drawings;
}

// Each row of the folder's tables is a name and its value.
template <typename Map, typename Read>
void LoadNamed(const fs::path& folder, Map& named, Read read) {
    for (const fs::path& file : ListFiles(folder, ".txt")) {
        for (const auto& row : Rows(ReadFile(file))) {
            Naming(file.string() + ": " + row[0], [&] {
                // The value was split at blanks with the rest of the row, so it is joined again
                // with single spaces: the path data of an outline may hold many words.
                const auto value = fmt::format("{}", fmt::join(row.begin() + 1, row.end(), " "));
                if (!named.emplace(row[0], read(value)).second) throw Error("the name is taken");
            });
        }
    }
}

}  // namespace

Kit::Kit(const fs::path& folder) : trims(LoadDrawings(folder / "trims")), prints(LoadDrawings(folder / "prints")) {
    LoadNamed(folder / "palette", palette, Colour::Parse);
    // Expand looks in the map that is being filled, so an outline may use only outlines that were
    // loaded before it.
    LoadNamed(folder / "outlines", outlines, [&](const std::string& data) { return Expand(data); });
}

Colour Kit::ColourOf(std::string_view text, const Colours& slots) const {
    // Cutting at the last dot applies the forms from left to right: "skin.light.line" is the
    // "line" form of "skin.light". This comes before the '#' test, so "#abc.dark" works too.
    if (const auto dot = text.rfind('.'); dot != text.npos) {
        return ColourOf(text.substr(0, dot), slots).Derived(text.substr(dot + 1));
    }
    if (text.starts_with('#')) return Colour::Parse(text);
    if (text.starts_with('$')) text.remove_prefix(1);
    // A slot hides a palette colour of the same name.
    for (const Colours* colours : {&slots, &palette}) {
        if (const auto found = colours->find(text); found != colours->end()) return found->second;
    }
    throw Error("there is no colour '{}'", text);
}

std::string Kit::Expand(std::string_view data) const {
    const auto mark = data.find('@');
    if (mark == data.npos) return std::string(data);
    // The name runs to the next space or, where find gives npos, to the end of the data.
    const auto end = std::min(data.size(), data.find(' ', mark));
    const auto name = data.substr(mark + 1, end - mark - 1);
    const auto found = outlines.find(name);
    if (found == outlines.end()) throw Error("there is no outline '@{}'", name);
    // Only the remainder is expanded further, as stored outlines were expanded when loaded. "M0 0
    // @wave L9 9" goes on with " L9 9".
    return std::string(data.substr(0, mark)) + found->second + Expand(data.substr(end));
}

pugi::xml_node Kit::Trim(const std::string& name) const {
    const auto found = trims.find(name);
    return found == trims.end() ? pugi::xml_node() : found->second.child("svg");
}

// Unlike Trim, throws if the name is unknown.
pugi::xml_node Kit::Print(const std::string& name) const {
    const auto found = prints.find(name);
    if (found == prints.end()) throw Error("there is no print '{}'", name);
    return found->second.child("svg");
}

}  // namespace bake
