/*
 * Picks the face that draws a character or a cluster, keeps the app's default font and text
 * language, and loads fonts and materials from JSON records. Both FaceFor methods walk the font's
 * named faces in order, then ask SystemFonts, then settle for a face that lacks something. The
 * cluster form leaves its last resort to the single-character form, which throws when no named
 * file is installed.
 */
#include "engine/text/font.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/render/material.h"
#include "engine/text/face.h"
#include "engine/text/system_fonts.h"

namespace engine {
namespace {

struct FontState {
    std::string language = "en";
    // The order matters: a character that several of these have comes from the first. An index
    // picks a face inside a collection file.
    FontPtr standard = std::make_shared<Font>("Default", std::vector<Font::FaceName>{
                                                             {"opentype/noto/NotoSansCJK-Bold.ttc", 1},
                                                             {"truetype/noto/NotoSans-Bold.ttf"},
                                                             {"truetype/noto/NotoSansSymbols-Bold.ttf"},
                                                             {"truetype/noto/NotoSansSymbols2-Regular.ttf"},
                                                         });
};

}  // namespace

FontPtr Font::Default() {
    return Static<FontState>().standard;
}

void Font::SetLanguage(std::string tag) {
    Static<FontState>().language = std::move(tag);
}

const std::string& Font::Language() {
    return Static<FontState>().language;
}

Face& Font::FaceFor(char32_t character, bool emoji) const {
    Face* first = nullptr;
    for (const FaceName& wanted : faces) {
        Face* face = Face::Open(wanted.file, wanted.index);
        if (!first) first = face;
        // For an emoji the loop still runs, as `first` gives the weight to ask for and shows that
        // the font exists at all.
        if (!emoji && face && face->Has(character)) return *face;
    }
    if (!first) throw std::runtime_error(Format("none of the files of the font '{}' is installed", name));
    if (emoji) {
        if (Face* pictures = SystemFonts::FaceFor(character, first->Weight(), true)) return *pictures;
        // No font of pictures was found for it, so it is looked up as plain text; `emoji` is false
        // by default, so this goes one level deep.
        return FaceFor(character);
    }
    if (Face* other = SystemFonts::FaceFor(character, first->Weight(), false)) return *other;
    return *first;
}

Face& Font::FaceFor(std::u32string_view cluster) const {
    if (cluster.size() == 1) return FaceFor(cluster[0]);
    // Joiners and variation selectors are the shaper's to hide, and no font needs to have them.
    const auto hasAll = [cluster](const Face* face) {
        return face && std::ranges::all_of(cluster, [face](char32_t character) {
                   return face->Has(character) ||
                          u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
               });
    };
    // A spacing mark is not counted, as it has room of its own. Without the other kinds, the
    // shaping in PlacesMarksOn is skipped.
    const bool hasMarks = std::ranges::any_of(cluster, [](char32_t character) {
        const auto type = u_charType(static_cast<UChar32>(character));
        return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
    });
    Face* covering = nullptr;
    const auto fits = [&](Face* face) {
        if (!hasAll(face)) return false;
        // For e with U+0301, a face that has both but sets the accent beside the letter is
        // remembered here while the search goes on.
        if (!covering) covering = face;
        return !hasMarks || face->PlacesMarksOn(cluster);
    };
    const Face* first = nullptr;
    for (const FaceName& wanted : faces) {
        Face* face = Face::Open(wanted.file, wanted.index);
        if (!first) first = face;
        if (fits(face)) return *face;
    }
    // Of the machine's fonts, those that fontconfig puts first for one of the characters.
    if (first) {
        // Each character is tried, as the font put first for the letter may lack the mark while
        // the one for the mark has both.
        for (const char32_t character : cluster) {
            Face* other = SystemFonts::FaceFor(character, first->Weight(), false);
            if (fits(other)) return *other;
        }
    }
    if (covering) return *covering;
    return FaceFor(cluster[0]);
}

FontPtr Resources::LoadFont(std::string_view path) {
    const Json record = LoadJson(path).value_or(Json());
    std::vector<Font::FaceName> faces;
    for (const Json& face : record["faces"].Items()) faces.push_back({face["file"].AsString(), face["index"].AsInt()});
    if (faces.empty()) return nullptr;
    // A path without a slash is its own name, as npos + 1 is 0.
    return std::make_shared<Font>(std::string(path.substr(path.rfind('/') + 1)), std::move(faces));
}

std::vector<MaterialPtr> Resources::LoadMaterials(std::string_view folder) {
    const Json record = LoadJson(Format("{}/materials", folder)).value_or(Json());
    std::vector<MaterialPtr> materials;
    for (const auto& [name, properties] : record.Members()) {
        Material& material = *materials.emplace_back(std::make_shared<Material>(name));
        for (const auto& [property, value] : properties.Members()) {
            const auto at = [&value = value](std::size_t i) { return value.At(i).AsFloat(); };
            // A plain number becomes the first component, and an array gives its elements in
            // order.
            material.SetVector(property, {value.IsArray() ? at(0) : value.AsFloat(), at(1), at(2), at(3)});
        }
    }
    return materials;
}

// For "rocks/granite" this builds the materials of "rocks" anew and returns the one named
// "granite", so two calls give two separate objects.
MaterialPtr Resources::LoadMaterial(std::string_view path) {
    const auto slash = path.rfind('/');
    for (const MaterialPtr& material : LoadMaterials(path.substr(0, slash))) {
        if (material->Name() == path.substr(slash + 1)) return material;
    }
    return nullptr;
}

}  // namespace engine
